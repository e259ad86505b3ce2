/*
 * Times finding a value by key, storing, undoing and redoing a tracked object's state, and a round
 * trip through XML, each at a small and a larger size so that growth in cost shows. Fill supplies
 * the values for the lookup and XML runs, and the history runs track a CStateWithTable. The data
 * is built before the timed loops.
 */
#include "foundation/serialization/ItemKeys.h"
#include "foundation/serialization/MemDataObject.h"
#include "foundation/serialization/history/IncrementalHistoryManager.h"
#include "foundation/serialization/xml/XmlDataObject.h"

#include <benchmark/benchmark.h>

namespace Nuvrel::Serialization
{
namespace
{
/// One number that changes, beside a block of data that does not.
struct CStateWithTable final : ISerializable
{
    explicit CStateWithTable(std::size_t tableSize) : table(tableSize) {}

    bool Serialize(IWriteDataStream& stream) const override
    {
        return stream.WriteInt("knob", knob) && stream.WriteData("table", table);
    }

    bool DeSerialize(const IReadDataStream& stream) override
    {
        stream.ReadData("table", table);
        return stream.ReadInt("knob", knob);
    }

    int knob = 0;
    std::vector<std::byte> table;
};

void Fill(CMemDataObject& values, std::int64_t count)
{
    // The lookup asks for "p7", so the count must stay above 7; its smallest run uses 16.
    for (int index = 0; index < count; ++index)
        values.WriteDouble(ItemKey("p", index).c_str(), index);
}

void MemDataObjectLookup(benchmark::State& state)
{
    CMemDataObject values;
    Fill(values, state.range());
    double value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(values.ReadDouble("p7", value));
}
BENCHMARK(MemDataObjectLookup)->Arg(16)->Arg(65536);

/// The table is compared, never copied.
void HistoryStoreOneChange(benchmark::State& state)
{
    CStateWithTable tracked(static_cast<std::size_t>(state.range()));
    CIncrementalHistoryManager history(&tracked);
    history.SetMaxDepth(128);
    for (auto _ : state)
    {
        // Without a new value here, each Store would meet the same state as the one before.
        ++tracked.knob;
        history.Store();
    }
}
BENCHMARK(HistoryStoreOneChange)->Arg(16)->Arg(65536);

/// The table is not looked at.
void HistoryUndoAndRedo(benchmark::State& state)
{
    CStateWithTable tracked(static_cast<std::size_t>(state.range()));
    CIncrementalHistoryManager history(&tracked);
    history.SetApplyDifferences(true);
    // Stores knob 0, then 1 below: Undo steps back to the first and Redo returns to the second, so
    // each iteration starts from the same state.
    history.Store();
    ++tracked.knob;
    history.Store();
    for (auto _ : state)
    {
        history.Undo();
        history.Redo();
    }
}
BENCHMARK(HistoryUndoAndRedo)->Arg(16)->Arg(65536);

void XmlSaveAndLoad(benchmark::State& state)
{
    CMemDataObject values;
    Fill(values, state.range());
    for (auto _ : state)
    {
        // Made anew each time, so that no iteration adds to the last one's document; making it is
        // timed too.
        CXmlDataObject document("Preset");
        Core::CCharString text;
        benchmark::DoNotOptimize(values.Serialize(document) && document.SaveToText(text) &&
                                 document.LoadFromBuffer(text) && values.DeSerialize(document));
    }
}
BENCHMARK(XmlSaveAndLoad)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Nuvrel::Serialization
