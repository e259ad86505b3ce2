// What a skin window takes to open skins that are large for their size in bytes: many plain elements, a long repeat,
// many includes, an element with many attributes. A skin of up to a megabyte builds its page, or is refused with a
// message, in well under a second, since the window thread of the host waits for it. Closing it again is counted
// apart, as "close_ms".

#include "skinui/window/GUISkinWindow.h"
#include "support/foundation/TempFolder.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/skinui/StripPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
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
        case 3:
            texts += "<PARAM_TEXT_CONTROL param_id=\"p\"/>";
            break;
        default:
            texts += "<TEXT_EDIT_BOX string_id=\"s\"/>";
            break;
        }
    }
    folder.Write("skin.xml", "<SKIN><PARAM id=\"p\"/><STRING id=\"s\"/><COLUMN>" + texts + "</COLUMN></SKIN>");
    Open(state, folder);
}
// 60 000 plain texts make a megabyte. A page holds 1023 beside its column, and 255 windows beside its background:
// texts in windows of their own, or edit boxes.
BENCHMARK(OpenColumnOfTexts)
    ->Args({1000, 0})
    ->Args({2500, 0})
    ->Args({20'000, 0})
    ->Args({60'000, 0})
    ->Args({1000, 1})
    ->Args({255, 2})
    ->Args({4000, 2})
    ->Args({1000, 3})
    ->Args({255, 4})
    ->ArgNames({"texts", "kind"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A mixing desk's panel of strips, whole or with some parts of each strip left out (the bits of `StripParts`), to
/// show what each part costs.
void OpenPanelOfStrips(benchmark::State& state)
{
    const CTempFolder folder;
    WriteStripPanel(folder, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Open(state, folder);
}
BENCHMARK(OpenPanelOfStrips)
    ->Args({0, 0})
    ->Args({64, 0})
    ->Args({128, 0})
    ->Args({128, 1})
    ->Args({128, 2})
    ->Args({128, 4})
    ->Args({128, 8})
    ->Args({128, 16})
    ->Args({128, 10})
    ->Args({128, 31})
    ->ArgNames({"strips", "left_out"})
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

/// Rows and columns nested inside one another, with a text at the bottom or at every level.
void OpenDeepNesting(benchmark::State& state)
{
    const CTempFolder folder;
    const bool textAtEveryLevel = state.range(1) != 0;
    std::string opening;
    std::string closing;
    for (int level = 0; level < state.range(0); ++level)
    {
        const std::string tag = level % 2 != 0 ? "ROW" : "COLUMN";
        opening += "<" + tag + ">" + (textAtEveryLevel ? "<TEXT value=\"t\"/>" : "");
        closing = "</" + tag + ">" + closing;
    }
    folder.Write("skin.xml", "<SKIN>" + opening + "<TEXT value=\"t\"/>" + closing + "</SKIN>");
    Open(state, folder);
}
// 840 levels are the deepest that the reader takes.
BENCHMARK(OpenDeepNesting)
    ->Args({840, 0})
    ->Args({840, 1})
    ->Args({100'000, 0})
    ->ArgNames({"depth", "texts"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Templates: one used many times, many defined and each used once, or each replaying the one before it.
void OpenManyTemplates(benchmark::State& state)
{
    const CTempFolder folder;
    const int count = static_cast<int>(state.range(0));
    std::string skin;
    switch (state.range(1))
    {
    case 0:
        skin = "<TEMPLATE id=\"T\" v=\"1\"><TEXT value=\"$v$\"/></TEMPLATE><COLUMN>" + Repeated("<T v=\"2\"/>", count) +
               "</COLUMN>";
        break;
    case 1:
    {
        std::string definitions;
        std::string uses;
        for (int index = 0; index < count; ++index)
        {
            const std::string name = "T" + std::to_string(index);
            definitions += "<TEMPLATE id=\"" + name + "\"><VARIABLE id=\"v\" value=\"1\"/></TEMPLATE>";
            uses += "<" + name + "/>";
        }
        skin = definitions + uses + "<TEXT value=\"t\"/>";
        break;
    }
    default:
    {
        std::string chain = "<TEMPLATE id=\"T0\"><TEXT value=\"t\"/></TEMPLATE>";
        for (int index = 1; index < count; ++index)
            chain += "<TEMPLATE id=\"T" + std::to_string(index) + "\"><T" + std::to_string(index - 1) + "/></TEMPLATE>";
        skin = chain + "<COLUMN>" + Repeated("<T" + std::to_string(count - 1) + "/>", 4) + "</COLUMN>";
        break;
    }
    }
    folder.Write("skin.xml", "<SKIN>" + skin + "</SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenManyTemplates)
    ->Args({1000, 0})
    ->Args({60'000, 0})
    ->Args({15'000, 1})
    ->Args({200, 2})
    ->Args({800, 2})
    ->ArgNames({"templates", "kind"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A model of many parameters: repeated and kept by a pattern, written out and kept by a list of their names, linked
/// one to the next, or linked many times between the same two, by links of one end each or of thousands.
void OpenManyParameters(benchmark::State& state)
{
    const CTempFolder folder;
    const int count = static_cast<int>(state.range(0));
    std::string model;
    std::string shown = "<PARAM_TEXT param_id=\"p0\"/>";
    switch (state.range(1))
    {
    case 0:
        model = "<REPEAT count=\"" + std::to_string(count) +
                "\" index_name=\"i\"><PARAM id=\"p$i$\"/></REPEAT><PERSISTENT_OBJECTS object_ids=\"*\"/>";
        break;
    case 1:
    {
        std::string names;
        for (int index = 0; index < count; ++index)
        {
            model += "<PARAM id=\"p" + std::to_string(index) + "\"/>";
            names += (index == 0 ? "p" : ";p") + std::to_string(index);
        }
        model += "<PERSISTENT_OBJECTS object_ids=\"" + names + "\"/>";
        break;
    }
    case 2:
        model = "<PARAM id=\"p0\"/>";
        for (int index = 1; index <= count; ++index)
        {
            model += "<PARAM id=\"p" + std::to_string(index) + "\"/><PARAM_LINK from=\"p" + std::to_string(index - 1) +
                     "\" to=\"p" + std::to_string(index) + "\"/>";
        }
        shown = "<PARAM_TEXT param_id=\"p" + std::to_string(count) + "\"/>";
        break;
    case 3:
        model = "<PARAM id=\"p0\"/><PARAM id=\"p1\"/>" + Repeated("<PARAM_LINK from=\"p0\" to=\"p1\"/>", count);
        shown = "<PARAM_TEXT param_id=\"p1\"/>";
        break;
    default:
    {
        // Links of many ends each, as many ends as a load may name.
        std::string ends = "p0";
        for (int index = 1; index < 2600; ++index)
            ends += ";p0";
        model = "<PARAM id=\"p0\"/><PARAM id=\"p1\"/>" +
                Repeated("<PARAM_MULTI_LINK from=\"" + ends + "\" to=\"p1\"/>", count);
        shown = "<PARAM_TEXT param_id=\"p1\"/>";
        break;
    }
    }
    folder.Write("skin.xml", "<SKIN><MODEL>" + model + "</MODEL>" + shown + "</SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenManyParameters)
    ->Args({4000, 0})
    ->Args({60'000, 0})
    ->Args({40'000, 1})
    ->Args({20'000, 2})
    ->Args({30'000, 3})
    ->Args({100, 4})
    ->ArgNames({"params", "kind"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Many patterns that the names of many objects are tried against.
void OpenManyPatterns(benchmark::State& state)
{
    const CTempFolder folder;
    std::string patterns;
    for (int index = 0; index < state.range(0); ++index)
        patterns += (index == 0 ? "*r*" : ";*r*") + std::to_string(index) + "*";
    folder.Write("skin.xml", "<SKIN><MODEL><REPEAT count=\"" + std::to_string(state.range(1)) +
                                 "\" index_name=\"i\"><STRING id=\"r$i$\"/></REPEAT><PERSISTENT_OBJECTS object_ids=\"" +
                                 patterns + "\"/></MODEL><TEXT value=\"t\"/></SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenManyPatterns)
    ->Args({16'000, 1000})
    ->Args({1000, 60'000})
    ->Args({16'000, 60'000})
    ->ArgNames({"patterns", "objects"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A table of texts, or a page of pictures that all come from one small file.
void OpenTablesAndPictures(benchmark::State& state)
{
    const CTempFolder folder;
    const int side = static_cast<int>(state.range(0));
    if (state.range(1) == 0)
    {
        folder.Write("skin.xml",
                     "<SKIN><TABLE>" +
                         Repeated("<TABLE_ROW>" + Repeated("<TEXT value=\"c\"/>", side) + "</TABLE_ROW>", side) +
                         "</TABLE></SKIN>");
    }
    else
    {
        // A picture of 8 x 8 pixels in 24 bits.
        std::string picture(54 + 8 * 8 * 3, '\0');
        const auto put = [&](std::size_t at, std::uint32_t value) {
            for (std::size_t index = 0; index < 4; ++index)
                picture[at + index] = static_cast<char>(value >> (8 * index));
        };
        picture[0] = 'B';
        picture[1] = 'M';
        put(2, static_cast<std::uint32_t>(picture.size()));
        put(10, 54);
        put(14, 40);
        put(18, 8);
        put(22, 8);
        put(26, 1 | (24 << 16));
        folder.Write("pic.bmp", picture);
        folder.Write("skin.xml", "<SKIN><COLUMN>" +
                                     Repeated("<ROW>" + Repeated("<IMAGE image=\"pic.bmp\"/>", side) + "</ROW>", side) +
                                     "</COLUMN></SKIN>");
    }
    Open(state, folder);
}
BENCHMARK(OpenTablesAndPictures)
    ->Args({31, 0})
    ->Args({300, 0})
    ->Args({31, 1})
    ->Args({300, 1})
    ->ArgNames({"side", "pictures"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Variables and definitions that each stand on the one before: doubling, one long chain, or element names defined
/// one on another.
void OpenChains(benchmark::State& state)
{
    const CTempFolder folder;
    const int count = static_cast<int>(state.range(0));
    std::string skin;
    const auto name = [](const char* prefix, int index) { return prefix + std::to_string(index); };
    switch (state.range(1))
    {
    case 0:
        skin = "<VARIABLE id=\"v0\" value=\"x\"/>";
        for (int index = 1; index < count; ++index)
            skin += "<VARIABLE id=\"" + name("v", index) + "\" value=\"$" + name("v", index - 1) + "$$" +
                    name("v", index - 1) + "$\"/>";
        skin += "<TEXT value=\"$" + name("v", count - 1) + "$\"/>";
        break;
    case 1:
        skin = "<VARIABLE id=\"v0\" value=\"x\"/>";
        for (int index = 1; index < count; ++index)
            skin += "<VARIABLE id=\"" + name("v", index) + "\" value=\"$" + name("v", index - 1) + "$\"/>";
        skin += "<TEXT value=\"$" + name("v", count - 1) + "$\"/>";
        break;
    default:
        skin = "<DEFINE><D0 base_type=\"TEXT\" value=\"t\"/>";
        for (int index = 1; index < count; ++index)
            skin += "<" + name("D", index) + " base_type=\"" + name("D", index - 1) + "\"/>";
        skin += "</DEFINE><COLUMN>" + Repeated("<" + name("D", count - 1) + "/>", 100) + "</COLUMN>";
        break;
    }
    folder.Write("skin.xml", "<SKIN>" + skin + "</SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenChains)
    ->Args({30, 0})
    ->Args({25'000, 1})
    ->Args({20'000, 2})
    ->ArgNames({"links", "kind"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Collections as large as one may be, each item a parameter of its own.
void OpenLargeCollections(benchmark::State& state)
{
    const CTempFolder folder;
    folder.Write("skin.xml", "<SKIN><MODEL><REPEAT count=\"" + std::to_string(state.range(1)) +
                                 "\" index_name=\"i\"><COLLECTION id=\"c$i$\" count=\"" +
                                 std::to_string(state.range(0)) +
                                 "\"><PARAM id=\"x\"/></COLLECTION></REPEAT></MODEL><TEXT value=\"t\"/></SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenLargeCollections)
    ->Args({512, 1})
    ->Args({512, 3})
    ->Args({4096, 5})
    ->ArgNames({"items", "collections"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Lines of text, each far longer than a window, one under the other: eight lines of 120 000 letters make 960 KB.
void OpenLongLines(benchmark::State& state)
{
    const CTempFolder folder;
    const std::string words = "Time 10.00 ms, Gain x1.7 (Delay) 300 Hz; wWfj AVAV - ";
    const auto letters = static_cast<std::size_t>(state.range(1));
    std::string texts;
    for (int index = 0; index < state.range(0); ++index)
    {
        const std::string line = std::to_string(index) + Repeated(words, static_cast<int>(letters / words.size() + 1));
        texts += "<TEXT value=\"" + line.substr(0, letters) + "\"/>";
    }
    folder.Write("skin.xml", "<SKIN width=\"800\" height=\"200\"><COLUMN>" + texts + "</COLUMN></SKIN>");
    Open(state, folder);
}
BENCHMARK(OpenLongLines)
    ->Args({8, 120'000})
    ->Args({8, 10})
    ->Args({1, 960'000})
    ->ArgNames({"lines", "letters"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Nuvrel::AppEngine
