#pragma once

#include "dsp/frame/FilterBypassManager.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/internals/PluginDefinition.h"
#include "plugin/internals/PluginInputs.h"
#include "plugin/internals/PluginOutputs.h"
#include "plugin/presets/BasePresetsManager.h"
#include "plugin/state/LockedHistoryManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace Nuvrel::Audio::MIDI
{
class CMIDIEvent;
class IConstMIDIEvent;
} // namespace Nuvrel::Audio::MIDI

namespace Nuvrel::Audio::Plugin
{

class CAudioPluginModel;
class CMIDICCMessage;
class CPluginMIDI;
class IStaticSettings;

/// One plug-in instance, without anything that depends on a host: all that lies between a filter, an editor and the
/// binding that drives them.
///
/// **Life.** The binding constructs it, makes a parameter object for each of the descriptors, and hands them to
/// `ConnectHost`. Nothing else may use the instance during that call, `DisconnectHost` or destruction.
///
/// **Audio.** After `StartStreaming`, each block goes `PrepareVariations`, the bypass manager, `AddProcessedSamples`,
/// and the `Advance` of the variations. When `GetOutputDataSync` says so, the binding has the filter compute its
/// outputs and calls `PublishOutputs`. One thread at a time drives the filter, and none of these steps allocates or
/// waits for a reader.
///
/// **Locks**, in the order in which they are taken: the binding's filter lock; the program lock, which guards the
/// presets and the undo history; the editor's lock; the input or the output lock.
class CAudioPluginInternalsBase : public CBasePresetsManager
{
public:
    using IStaticSettings = Plugin::IStaticSettings;

    static constexpr int MaxUndoDepth = 128;

    /// Takes over the filter and the editor, loads the preferences if nobody has yet, and lists the presets.
    /// `staticSettings` must outlive the instance.
    CAudioPluginInternalsBase(PluginDefinition&& definition, IStaticSettings& staticSettings);
    ~CAudioPluginInternalsBase() override;

    // The host binding

    /// Loads the model files and connects the editor. The lists hold one parameter for each descriptor; they and the
    /// command must live until `DisconnectHost`.
    ///
    /// `onInputChanged` may be null. It runs on the writer's thread after each change of an input string, curve,
    /// surface or custom property. The binding itself subscribes it to the parameters.
    void ConnectHost(IInputParams& inputParams, IOutputParams& outputParams, Core::INotify* onInputChanged);

    /// Lets go of all three, disconnects the editor and unloads the models.
    void DisconnectHost();

    /// "Bypass", then the parameters of the filter.
    const DSP::IParamsInfo& GetInputParamsInfo() const { return inputs.GetParamsInfo(); }
    const DSP::IParamsInfo& GetOutputParamsInfo() const { return filter->GetOutputParamsInfo(); }

    /// That of the product, or else that of the filter.
    const DSP::IConstFilterProductInfo& GetProductInfo() const;

    /// Empty while no host is connected.
    const IPluginGUIConnections& GetConnections() const { return connections; }

    DSP::IFilter& GetFilter() { return *filter; }
    IPluginGUI& GetEditor() { return *editor; }
    DSP::CFilterBypassManager& GetBypassManager() { return bypassManager; }
    DSP::CFilterPropertiesVariations& GetVariations() { return variations; }
    Serialization::IHistoryManager& GetHistoryManager() { return history; }
    IMIDIController& GetMIDIController();

    /// The lock under which readers copy the outputs.
    Core::ILock& GetOutputLock() { return outputs.GetLock(); }

    // The thread that drives the filter

    /// Initialises the filter, gives it every input and publishes its first outputs, waiting for any reader.
    /// A setup that asks for the defaults loads the default preset first.
    void StartStreaming(double rate, const DSP::FilterSetup& setup);

    /// Copies the inputs that have changed into the end properties of the variations. Null if there are none; until
    /// the filter has had a first set of values, all of them count as changed.
    const DSP::CFilterProperties* RefreshFilterInputs();

    /// The linear ramps that take the changed inputs to their new values within a block; null if none has changed.
    DSP::CFilterPropertiesVariations* PrepareVariations(int blockLength);

    /// Gives the filter the changed inputs at once, for changes that are made while no audio runs.
    void PushInputsToFilter();

    /// Shows the filter's changed outputs to their readers. Unless forced it gives false, and publishes nothing, while
    /// a reader is copying one: try again after the next block.
    bool PublishOutputs(bool force) { return outputs.Publish(force); }

    void AddProcessedSamples(int count);

    /// The filter's own if it has one, else the one that `AddProcessedSamples` advances.
    DSP::IOutputDataSync& GetOutputDataSync();

    /// Applies a control change to every input parameter that listens to it, and notes it, field by field, in a
    /// `lastMessage` of the caller's own.
    /// False for any other event, and while no host is connected.
    bool ProcessMIDIInput(const MIDI::IConstMIDIEvent& event, CMIDICCMessage& lastMessage);

    /// Fills `event` with the control change of an output parameter. False if there is nothing new to send.
    bool SendMIDIOutput(int outputIndex, MIDI::CMIDIEvent& event);

    /// Between the values of a controller, 0 to 127, and those of a parameter, through that parameter's setting.
    double ControlToParamValue(int inputIndex, int controlValue) const;
    int ParamToControlValue(int outputIndex, double paramValue) const;

    // The state, on any thread but the audio thread

    /// The whole instance: preset name, MIDI settings, inputs, model and editor. What a document lacks takes its
    /// default, and what an undo step lacks stays as it is. A document whose numbers are damaged (`HoldsOnlyNumbers`)
    /// is refused with false before anything of it is applied; any other reading succeeds. A reading that memory cuts
    /// short throws `std::bad_alloc` with the state as it was before.
    bool SerializeState(Serialization::IWriteDataStream& stream) const;
    bool DeSerializeState(const Serialization::IReadDataStream& stream);

    /// Writes nothing, successfully, for a product that does not save its state.
    bool SerializeHostState(Serialization::IWriteDataStream& stream) const override;

    /// Refuses, with false and changing nothing, a document that holds nothing of a state, such as another plug-in's
    /// that a host hands over by mistake, and one that `DeSerializeState` refuses. A product that saves no state
    /// writes an empty one, and reads any document that is not damaged.
    bool DeSerializeHostState(const Serialization::IReadDataStream& stream);

    bool Serialize(Serialization::IWriteDataStream& stream) const override { return SerializeState(stream); }
    bool DeSerialize(const Serialization::IReadDataStream& stream) override { return DeSerializeState(stream); }

    /// The parameters, "Bypass" among them, and then the other inputs.
    void ResetParamsToDefaults() override;
    void ResetInputObjectsToDefaults() { inputs.ResetObjects(); }

private:
    /// Reads every section of a state into the instance. Throws `std::bad_alloc`, having applied a part.
    void ApplyState(const Serialization::IReadDataStream& stream);
    void FollowRefreshRate();
    void FindPresets();
    PluginObjects CollectObjects(IOutputParams& outputParams);

    IStaticSettings& settings;
    const PluginFlags flags;
    std::optional<DSP::CFilterProductInfo> productInfo;

    const std::unique_ptr<DSP::IFilter> filter;
    CPluginInputs inputs;
    CPluginOutputs outputs;
    Core::TValue<double, System::CMTEventProvider> sampleRate;

    DSP::CFilterBypassManager bypassManager;
    DSP::CFilterPropertiesVariations variations;
    DSP::COutputDataSync outputDataSync;
    bool inputsPushed = false;

    const std::unique_ptr<CPluginMIDI> midi;
    CLockedHistoryManager history;

    // These use what is above, so they are destroyed before it.
    CGUIConnections connections;
    const std::unique_ptr<CAudioPluginModel> model;
    const std::unique_ptr<IPluginGUI> editor;
    std::vector<Core::CCallbackHelper> inputSubscriptions;
    Core::CCallbackHelper refreshRateSubscription; // Another instance may change the preferences at any time.
};

/// The internals of a product, which shares its preferences and its folders with all its instances in the process.
class CAudioPluginInternals final : public CAudioPluginInternalsBase
{
public:
    /// Other settings, if given, take the place of those of the process.
    explicit CAudioPluginInternals(PluginDefinition&& definition, IStaticSettings* staticSettings = nullptr);
};

} // namespace Nuvrel::Audio::Plugin
