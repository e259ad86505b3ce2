#include "SkinEngine/parser/SkinParser.h"
#include "foundation/log/MemMessageLog.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace Nuvrel::AppEngine
{
namespace
{
using Containers::CNamedAttributes;

bool Accept(const Containers::IConstNamedAttributes&)
{
    return true;
}

/// Sends an element and, by way of `children`, what is inside it.
void Send(
    CSkinParser& parser, const std::string& name, const char* attribute, const std::string& value,
    const std::function<void()>& children = [] {})
{
    CNamedAttributes attributes;
    attributes.SetAttribute(attribute, value.c_str());
    parser.StartElement(name.c_str(), attributes);
    children();
    parser.EndElement(name.c_str());
}

/// One use of a template whose body is a defined element, among so many handlers, definitions and templates.
void ExpandAmongManyKinds(benchmark::State& state)
{
    CoreUtilities::CMemMessageLog log;
    CSkinParser parser(log);
    for (int kind = 0; kind < state.range(0); ++kind)
    {
        const std::string number = std::to_string(kind);
        parser.RegisterElement(("H" + number).c_str(), &Accept);
        Send(parser, "DEFINE", "", "", [&] { Send(parser, "D" + number, "base_type", "H" + number); });
        Send(parser, "TEMPLATE", "id", "T" + number, [&] { Send(parser, "D" + number, "id", "knob$n$"); });
    }

    for (auto _ : state)
        Send(parser, "T5", "n", "1");
    if (log.GetTotalCount() > 0)
        state.SkipWithError("The parser logged a message.");
}
BENCHMARK(ExpandAmongManyKinds)->Arg(10)->Arg(10'000);

/// A whole parse, the XML library's start and end included.
void ParseDocument(benchmark::State& state)
{
    std::string document = "<SKIN><VARIABLE id='accent' value='#FF8000'/>";
    for (int element = 0; element < state.range(0); ++element)
        document += "<KNOB param_id='dsp.input0' image='knob.png' width='48' height='48' color='$accent$'/>";
    document += "</SKIN>";

    CoreUtilities::CMemMessageLog log;
    CSkinParser parser(log);
    parser.RegisterElement("SKIN", &Accept);
    parser.RegisterElement("KNOB", &Accept);
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.ParseMemory(document));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseDocument)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace Nuvrel::AppEngine
