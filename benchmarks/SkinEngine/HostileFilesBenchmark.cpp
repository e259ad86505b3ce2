#include "SkinEngine/factory/SkinModelFactory.h"
#include "SkinEngine/model/SkinModel.h"
#include "foundation/log/MemMessageLog.h"
#include "foundation/serialization/SerializerFunction.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"
#include "support/foundation/StoredStates.h"
#include "support/foundation/TempFolder.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace Nuvrel::AppEngine
{
namespace
{
// Small files that a careless loader would take seconds or minutes over. Each must load, or be refused with a
// message, in well under a second.

/// `text` `count` times, each after `separator` but the first.
std::string Repeated(const std::string& text, int count, const char* separator = ";")
{
    std::string list;
    for (int index = 0; index < count; ++index)
        list += (index == 0 ? "" : separator) + text;
    return list;
}

/// "prefix0;prefix1;..." with `count` names, each followed by `suffix`.
std::string Numbered(const std::string& prefix, int count, const std::string& suffix = "")
{
    std::string list;
    for (int index = 0; index < count; ++index)
        list += (index == 0 ? "" : ";") + prefix + std::to_string(index) + suffix;
    return list;
}

/// Measures `parse` on a fresh model, and tells whether the last one took what it read.
bool Measure(benchmark::State& state, const std::function<bool(CSkinModelFactory&)>& parse)
{
    Testing::CManualTimerProvider timers;
    Testing::CManualInvoker invoker;
    bool loaded = false;
    for (auto _ : state)
    {
        CoreUtilities::CMemMessageLog log;
        CSkinModel model(timers, invoker, &log);
        CSkinParser parser(log);
        CSkinModelFactory factory(log, parser, model);
        loaded = parse(factory);
    }
    return loaded;
}

/// Loads the document with the first pass, as skins are loaded, and tells whether it was taken or refused.
void Load(benchmark::State& state, const std::string& document)
{
    const bool loaded = Measure(state, [&](CSkinModelFactory& factory) { return factory.ParseMemory(document, true); });
    state.SetLabel((loaded ? "loaded, " : "refused, ") + std::to_string(document.size() / 1024) + " KB");
}

/// One name, over and over, on one side of a link.
void LoadCurveLinkOfOneSourceNamedOften(benchmark::State& state)
{
    const int ends = static_cast<int>(state.range(0));
    Load(state,
         "<MODEL><CURVE id='s'/><CURVE id='d'/><CURVE_MULTI_LINK from='" + Repeated("s", ends) + "' to='d'/></MODEL>");
}
BENCHMARK(LoadCurveLinkOfOneSourceNamedOften)->Arg(8000)->Unit(benchmark::kMillisecond);

void LoadParamLinkOfTwoNamesNamedOften(benchmark::State& state)
{
    const int ends = static_cast<int>(state.range(0));
    Load(state, "<MODEL><PARAM id='a'/><PARAM id='b'/><PARAM_MULTI_LINK from='" + Repeated("a", ends) + "' to='" +
                    Repeated("b", ends) + "'/></MODEL>");
}
BENCHMARK(LoadParamLinkOfTwoNamesNamedOften)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// A megabyte of ends, which is more than a load may name.
void LoadParamLinkOfAMegabyteOfEnds(benchmark::State& state)
{
    Load(state, "<MODEL><PARAM id='a'/><PARAM_MULTI_LINK from='" + Repeated("a", 1 << 19) + "' to='a'/></MODEL>");
}
BENCHMARK(LoadParamLinkOfAMegabyteOfEnds)->Unit(benchmark::kMillisecond);

/// As many different sources and destinations.
void LoadParamLinkOfManyEnds(benchmark::State& state)
{
    const int ends = static_cast<int>(state.range(0));
    Load(state, "<MODEL><REPEAT count='" + std::to_string(ends) +
                    "'><PARAM id='a$index$'/><PARAM id='b$index$'/></REPEAT><PARAM_MULTI_LINK from='" +
                    Numbered("a", ends) + "' to='" + Numbered("b", ends) + "'/></MODEL>");
}
BENCHMARK(LoadParamLinkOfManyEnds)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// Patterns that all share the parameters' first letter, and that none of their names matches.
void LoadPatternsAndParams(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Load(state, "<MODEL><PERSISTENT_OBJECTS object_ids='" + Numbered("p", count, "x*") + "'/><REPEAT count='" +
                    std::to_string(count) + "'><PARAM id='p$index$'/></REPEAT></MODEL>");
}
BENCHMARK(LoadPatternsAndParams)->Arg(4000)->Arg(8000)->Arg(16'000)->Unit(benchmark::kMillisecond);

/// Patterns that differ only inside, so that no prefix or suffix tells them apart.
void LoadInnerPatternsAndParams(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Load(state, "<MODEL><PERSISTENT_OBJECTS object_ids='" + Numbered("p*x", count, "*") + "'/><REPEAT count='" +
                    std::to_string(count) + "'><PARAM id='p$index$'/></REPEAT></MODEL>");
}
BENCHMARK(LoadInnerPatternsAndParams)->Arg(16'000)->Unit(benchmark::kMillisecond);

/// One long pattern that the name nearly matches everywhere, so that a naive match tries each place of the star.
void LoadLongPatternAndLongName(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    Load(state, "<MODEL><PERSISTENT_OBJECTS object_ids='p*" + std::string(length, 'a') + "b'/><PARAM id='p" +
                    std::string(length, 'a') + "'/></MODEL>");
}
BENCHMARK(LoadLongPatternAndLongName)->Arg(1000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// A formula of many terms, and one nested deeply.
void LoadLongFormula(benchmark::State& state)
{
    const int terms = static_cast<int>(state.range(0));
    Load(state, "<MODEL><FORMULA_PARAM id='f' formula='" + Repeated("1", terms, "+") + "'/></MODEL>");
}
BENCHMARK(LoadLongFormula)->Arg(100'000)->Arg(400'000)->Unit(benchmark::kMillisecond);

void LoadDeepFormula(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    Load(state, "<MODEL><FORMULA_PARAM id='f' formula='" + std::string(depth, '(') + "1" + std::string(depth, ')') +
                    "'/></MODEL>");
}
BENCHMARK(LoadDeepFormula)->Arg(1000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// An enumeration of many values.
void LoadLongEnumeration(benchmark::State& state)
{
    const int values = static_cast<int>(state.range(0));
    Load(state, "<MODEL><PARAM id='e' type='enumeration' enum_values='" + Numbered("v", values) + "'/></MODEL>");
}
BENCHMARK(LoadLongEnumeration)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// Collections at their largest, nested, with a few objects and a link in each item.
void LoadFullCollections(benchmark::State& state)
{
    Load(state, "<MODEL><COLLECTION id='c' count='4096'><PARAM id='$item_id$.a'/><PARAM id='$item_id$.b'/>"
                "<PARAM_LINK from='$item_id$.a' to='$item_id$.b'/><COLLECTION id='$item_id$.d' count='4096'>"
                "<PARAM id='$item_id$'/></COLLECTION></COLLECTION></MODEL>");
}
BENCHMARK(LoadFullCollections)->Unit(benchmark::kMillisecond);

/// A repeat over a long list of indexes, with nothing inside.
void LoadRepeatOfManyItems(benchmark::State& state)
{
    Load(state, "<MODEL><REPEAT index_list='" + Numbered("", static_cast<int>(state.range(0))) + "'></REPEAT></MODEL>");
}
BENCHMARK(LoadRepeatOfManyItems)->Arg(200'000)->Unit(benchmark::kMillisecond);

/// One element with many attributes that nobody reads.
void LoadElementOfManyAttributes(benchmark::State& state)
{
    std::string attributes;
    for (int index = 0; index < state.range(0); ++index)
        attributes += " a" + std::to_string(index) + "='x'";
    Load(state, "<MODEL><PARAM id='p'" + attributes + "/></MODEL>");
}
BENCHMARK(LoadElementOfManyAttributes)->Arg(60'000)->Unit(benchmark::kMillisecond);

/// Includes of includes of includes of one small file, `fanOut` of each.
void LoadNestedIncludes(benchmark::State& state)
{
    const int fanOut = static_cast<int>(state.range(0));
    const Testing::CTempFolder folder;
    folder.Write("leaf.xml", "<PARAM id='p'/>");
    folder.Write("level2.xml", "<GROUP>" + Repeated("<INCLUDE file='leaf.xml'/>", fanOut, "") + "</GROUP>");
    folder.Write("level1.xml", "<GROUP>" + Repeated("<INCLUDE file='level2.xml'/>", fanOut, "") + "</GROUP>");
    const Core::CFilePath root =
        folder.Write("model.xml", "<MODEL>" + Repeated("<INCLUDE file='level1.xml'/>", fanOut, "") + "</MODEL>");

    const bool loaded =
        Measure(state, [&](CSkinModelFactory& factory) { return factory.Parse(root.GetCString(), true); });
    state.SetLabel(loaded ? "loaded" : "refused");
}
BENCHMARK(LoadNestedIncludes)->Arg(10)->Arg(20)->Arg(30)->ArgName("fan_out")->Unit(benchmark::kMillisecond);

/// A preset whose counts name no collection of the model, and one collection many times.
void ApplyStoredCounts(benchmark::State& state)
{
    const int unknown = static_cast<int>(state.range(0));
    const int repeated = static_cast<int>(state.range(1));

    Testing::CManualTimerProvider timers;
    Testing::CManualInvoker invoker;
    CoreUtilities::CMemMessageLog log;
    CSkinModel model(timers, invoker, &log);
    CSkinParser parser(log);
    if (!CSkinModelFactory(log, parser, model)
             .ParseMemory("<MODEL><COLLECTION id='c' count='1' persistent='true'><PARAM id='$item_id$'/>"
                          "</COLLECTION></MODEL>",
                          false))
        state.SkipWithError("The model did not load");

    CSkinModel::CState stored;
    for (int index = 0; index < unknown; ++index)
        stored.collectionCounts.emplace_back("u" + std::to_string(index) + ".count", 1);
    for (int index = 0; index < repeated; ++index)
        stored.collectionCounts.emplace_back("c.count", index % 3);
    const std::string preset = Testing::ToXml(Serialization::TSerializerFunction(
        [&stored](Serialization::IWriteDataStream& stream) { return stream.WriteObject("state", stored); }));

    for (auto _ : state)
    {
        if (!Testing::FromXml(preset, model))
            state.SkipWithError("The preset did not load");
    }
    state.SetLabel(std::to_string(preset.size() / 1024) + " KB");
}
BENCHMARK(ApplyStoredCounts)->Args({40'000, 4000})->Unit(benchmark::kMillisecond);
} // namespace
} // namespace Nuvrel::AppEngine
