// What a skin window takes to open skins that are large for their size in bytes: many plain elements, a long repeat,
// many includes, an element with many attributes. A skin of up to a megabyte builds its page, or is refused with a
// message, in well under a second, since the window thread of the host waits for it. Closing it again is counted
// apart, as "close_ms".

#include "skinui/window/GUISkinWindow.h"
#include "support/foundation/TempFolder.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;

/// Opens the skin of the folder's "skin.xml" in a host's window, and labels the result with its size and errors.
void Open(benchmark::State& state, const CTempFolder& folder)
{
    const std::string path = folder.GetPath("skin.xml").GetCString();
    const auto bytes = folder.Read("skin.xml").size();
    const CTestWindow host{{800, 600}};
    int errors = 0;
    std::string firstError;
    std::chrono::steady_clock::duration closeTime{};
    for (auto _ : state)
    {
        CGUISkinWindow window;
        window.SetShowReport(false);
        const auto subscription = window.GetReportEvents().Subscribe([&](const CoreUtilities::CMemMessageLog& log) {
            errors = log.GetMessagesCount(Core::MessageLevel::Error);
            for (const auto& entry : log.GetEntries())
            {
                if (entry.level == Core::MessageLevel::Error && firstError.empty())
                    firstError = entry.text.GetCString();
            }
        });
        const bool loaded = window.Load(&host.GetWidget(), path.c_str(), true);
        PumpMessages();
        state.SetLabel((loaded ? "built, " : "refused, ") + std::to_string(bytes / 1024) + " KB" +
                       (firstError.empty() ? "" : ": " + firstError.substr(0, 100)));
        state.PauseTiming();
        const auto closing = std::chrono::steady_clock::now();
        window.Destroy();
        PumpMessages();
        closeTime = std::chrono::steady_clock::now() - closing;
        state.ResumeTiming();
    }
    state.counters["errors"] = errors;
    state.counters["close_ms"] = std::chrono::duration<double, std::milli>(closeTime).count();
}

std::string Repeated(const std::string& text, int count)
{
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (int index = 0; index < count; ++index)
        repeated += text;
    return repeated;
}

/// Texts one under the other: plain, each with a name of its own, each in a window of its own, or each showing and
/// changing a parameter.
void OpenColumnOfTexts(benchmark::State& state)
{
    const CTempFolder folder;
    std::string texts;
    for (int index = 0; index < state.range(0); ++index)
    {
        switch (state.range(1))
        {
        case 0:
            texts += "<TEXT value=\"t\"/>";
            break;
        case 1:
            texts += "<TEXT id=\"t" + std::to_string(index) + "\" value=\"t\"/>";
            break;
        case 2:
            texts += "<TEXT system_widget=\"true\" value=\"t\"/>";
            break;
        default:
            texts += "<PARAM_TEXT_CONTROL param_id=\"p\"/>";
            break;
        }
    }
    folder.Write("skin.xml", "<SKIN><PARAM id=\"p\"/><COLUMN>" + texts + "</COLUMN></SKIN>");
    Open(state, folder);
}
// 60 000 plain texts make a megabyte. A page holds 2047 beside its column, and 511 windows beside its background.
BENCHMARK(OpenColumnOfTexts)
    ->Args({2000, 0})
    ->Args({2500, 0})
    ->Args({20'000, 0})
    ->Args({60'000, 0})
    ->Args({2000, 1})
    ->Args({500, 2})
    ->Args({4000, 2})
    ->Args({2000, 3})
    ->ArgNames({"texts", "kind"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// One text repeated for every item of a list.
void OpenRepeatOfManyItems(benchmark::State& state)
{
    const CTempFolder folder;
    // A negative number of items is a count in place of a list.
    std::string rounds = "count=\"" + std::to_string(-state.range(0)) + "\"";
    if (state.range(0) > 0)
    {
        std::string list;
        for (int index = 0; index < state.range(0); ++index)
            list += (index == 0 ? "" : ";") + std::to_string(index);
        rounds = "index_list=\"" + list + "\"";
    }
    const std::string body = state.range(1) != 0 ? "<TEXT value=\"$i$\"/>" : "";
    folder.Write("skin.xml",
                 "<SKIN><COLUMN><REPEAT index_name=\"i\" " + rounds + ">" + body + "</REPEAT></COLUMN></SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenRepeatOfManyItems)
    ->Args({200'000, 0})
    ->Args({200'000, 1})
    ->Args({-200'000, 0})
    ->ArgNames({"items", "text"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A megabyte of elements that nobody handles, or that the page never shows.
void OpenManyElements(benchmark::State& state)
{
    const CTempFolder folder;
    const std::string element = state.range(0) == 0 ? "<A/>" : "<VARIABLE id=\"v\" value=\"1\"/>";
    folder.Write("skin.xml", "<SKIN>" + Repeated(element, static_cast<int>((1 << 20) / element.size())) + "</SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenManyElements)->Arg(0)->Arg(1)->ArgName("variables")->Iterations(1)->Unit(benchmark::kMillisecond);

/// A long attribute, replayed or read again and again: by a repeat, or by includes of one file.
void OpenLongTextOften(benchmark::State& state)
{
    const CTempFolder folder;
    const std::string element = "<X x=\"" + std::string(1 << 19, 'x') + "\"/>";
    if (state.range(0) == 0)
        folder.Write("skin.xml", "<SKIN><REPEAT count=\"1000\">" + element + "</REPEAT></SKIN>");
    else
    {
        folder.Write("long.xml", element);
        folder.Write("skin.xml", "<SKIN>" + Repeated("<INCLUDE file=\"long.xml\"/>", 1000) + "</SKIN>");
    }
    Open(state, folder);
}
BENCHMARK(OpenLongTextOften)->Arg(0)->Arg(1)->ArgName("included")->Iterations(1)->Unit(benchmark::kMillisecond);

/// Thirty includes of thirty includes of thirty includes of one small file.
void OpenNestedIncludes(benchmark::State& state)
{
    const CTempFolder folder;
    const int fanOut = static_cast<int>(state.range(0));
    folder.Write("leaf.xml", "<TEXT value=\"t\"/>");
    folder.Write("level2.xml", "<COLUMN>" + Repeated("<INCLUDE file=\"leaf.xml\"/>", fanOut) + "</COLUMN>");
    folder.Write("level1.xml", "<COLUMN>" + Repeated("<INCLUDE file=\"level2.xml\"/>", fanOut) + "</COLUMN>");
    folder.Write("skin.xml",
                 "<SKIN><COLUMN>" + Repeated("<INCLUDE file=\"level1.xml\"/>", fanOut) + "</COLUMN></SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenNestedIncludes)->Arg(30)->ArgName("fan_out")->Iterations(1)->Unit(benchmark::kMillisecond);

/// One text with many attributes that nobody reads.
void OpenElementOfManyAttributes(benchmark::State& state)
{
    const CTempFolder folder;
    std::string attributes;
    for (int index = 0; index < state.range(0); ++index)
        attributes += " a" + std::to_string(index) + "=\"x\"";
    folder.Write("skin.xml", "<SKIN><COLUMN><TEXT value=\"t\"" + attributes + "/></COLUMN></SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenElementOfManyAttributes)->Arg(60'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Nuvrel::AppEngine
