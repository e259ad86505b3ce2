#include "foundation/serialization/xml/XmlDataObject.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/midi/MIDIEvent.h"
#include "support/plugin/ResampledValue.h"
#include "support/plugin/TestInstance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
using namespace Nuvrel;
using namespace Nuvrel::Testing;

void Require(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

void RequireParamsInRange(CTestInstance& plugin)
{
    for (const CHostParam& param : plugin.params)
    {
        Require(param.GetValue() >= param.GetInfo().GetMin() && param.GetValue() <= param.GetInfo().GetMax());
    }
}

Core::CCharString SavedState(CTestInstance& plugin)
{
    Serialization::CXmlDataObject saved(Audio::Plugin::StateRootName);
    Core::CCharString text;
    Require(plugin.internals.SerializeHostState(saved) && saved.SaveToText(text));
    return text;
}

/// Runs everything that uses the loaded values: a block, the published curve, and the MIDI settings of both sides.
void Play(CTestInstance& plugin)
{
    CAudioBuffer block(1, 16, 0.5F);
    plugin.Start();
    plugin.Process(block);
    plugin.GetBag().GetOutputCurves()->GetItem(0)->CreateValue()->GetValue(0.5);

    Audio::MIDI::CMIDIEvent event;
    if (plugin.internals.SendMIDIOutput(0, event))
    {
        Audio::Plugin::CMIDICCMessage last;
        Require(plugin.internals.ProcessMIDIInput(event, last));
    }
}
} // namespace

/// Whatever a preset or a project holds, an instance loads it or refuses it whole. What it loads, it plays with, can
/// save again, and can undo.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Serialization::CXmlDataObject document(Audio::Plugin::StateRootName);
    if (!document.LoadFromBuffer(std::string_view(reinterpret_cast<const char*>(data), size)))
    {
        return 0;
    }

    static CPluginSandbox sandbox;
    CTestInstance plugin(sandbox);
    Serialization::IHistoryManager& history = plugin.internals.GetHistoryManager();
    history.Store();

    // A state with a damaged number is refused whole, and leaves every setting as it was.
    const Core::CCharString before = SavedState(plugin);
    if (!plugin.internals.DeSerializeHostState(document))
    {
        Require(SavedState(plugin) == before);
        return 0;
    }
    RequireParamsInRange(plugin);
    history.Store();
    Play(plugin);

    Serialization::CXmlDataObject saved(Audio::Plugin::StateRootName);
    Require(plugin.internals.SerializeHostState(saved));
    history.Undo();
    history.Redo();
    return 0;
}
