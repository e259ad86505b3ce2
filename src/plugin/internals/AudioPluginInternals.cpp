/*
 * Joins a filter, an editor, MIDI settings, presets and undo history into one instance that a
 * binding connects, streams through and saves. `ConnectHost` gives the model and the editor one
 * bag of pointers, and `DisconnectHost` takes it back in the opposite order. Changed inputs go
 * into the end properties of `variations`, and from there to the filter, either as ramps over a
 * block or at once through `PushInputsToFilter`. Each reading of a state passes through
 * `DeSerializeState`, which keeps a copy of the present state to fall back on while `ApplyState`
 * reads the sections.
 */
#include "plugin/internals/AudioPluginInternals.h"

#include "foundation/serialization/MemDataObject.h"
#include "plugin/internals/PluginMIDI.h"
#include "plugin/model/AudioPluginModel.h"
#include "plugin/presets/AudioPluginLegacyPresets.h"
#include "plugin/settings/AudioPluginConfig.h"
#include "plugin/state/StateSections.h"

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;

namespace
{

// At 48000 samples a second this fade lasts 480 samples.
constexpr double bypassFadeMilliseconds = 10;

// `SerializeState` and `ApplyState` share these keys, and stored states contain them: under a
// changed key, the section of an older state would no longer be found.
constexpr const char* modelKey = "model";
constexpr const char* editorKey = "GUI";

/// The first instance of the process gives the preferences their defaults, and has their file read.
IAudioPluginDefaultSettings& LoadPreferences(IStaticSettings& settings, double defaultRefreshRate,
                                             const DSP::IParamsInfo& inputs, const DSP::IParamsInfo& outputs)
{
    settings.GetDefaultSettings().SetDefaultOutputRefreshRate(defaultRefreshRate);
    settings.LoadOnce(inputs, outputs);
    return settings.GetDefaultSettings();
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here. `filter`
// must precede `inputs` and `outputs`, which are built from it, and all three precede `midi`,
// whose arguments need their descriptors. The preferences are loaded as one of those arguments,
// and so before `FollowRefreshRate` reads the rate.
CAudioPluginInternalsBase::CAudioPluginInternalsBase(PluginDefinition&& definition, IStaticSettings& staticSettings)
    : CBasePresetsManager(staticSettings.GetDataPath().GetUserPresetsFolder()), settings(staticSettings),
      flags(definition.flags), filter(std::move(definition.filter)), inputs(*filter), outputs(*filter),
      midi(std::make_unique<CPluginMIDI>(
          GetInputParamsInfo(), GetOutputParamsInfo(),
          LoadPreferences(settings, definition.defaultOutputRefreshRate, GetInputParamsInfo(), GetOutputParamsInfo()))),
      history(*this, MaxUndoDepth, GetProgramLock()), model(std::make_unique<CAudioPluginModel>()),
      editor(std::move(definition.editor))
{
    if (definition.productInfo)
    {
        productInfo.emplace(*definition.productInfo);
    }
    variations.Prepare(*filter);
    FollowRefreshRate();
    FindPresets();
}

CAudioPluginInternalsBase::~CAudioPluginInternalsBase()
{
    // Runs while all members are still alive, since disconnecting uses the editor, the model, the
    // bag and the inputs.
    DisconnectHost();
}

// `std::move` only casts here, as the base takes a reference. Nothing has left `definition` when
// `packageInfo` is read, in whichever order the arguments are evaluated.
CAudioPluginInternals::CAudioPluginInternals(PluginDefinition&& definition, IStaticSettings* staticSettings)
    : CAudioPluginInternalsBase(std::move(definition),
                                staticSettings ? *staticSettings : GetStaticSettings(definition.packageInfo))
{
}

void CAudioPluginInternalsBase::FollowRefreshRate()
{
    const auto applyRate = [this] {
        const double rate = settings.GetDefaultSettings().GetOutputRefreshRate();
        GetOutputDataSync().SetRefreshRate(rate);
    };
    // Subscribes before applying the rate once by hand, so that a change made by another instance
    // in between is not missed.
    refreshRateSubscription =
        settings.GetDefaultSettings().GetOutputRefreshRateChangedEventProvider().Subscribe(applyRate);
    applyRate();
}

void CAudioPluginInternalsBase::FindPresets()
{
    const DSP::ILegacyPresets& builtIn = filter->GetLegacyPresets();
    // Presets built into the filter take precedence: if it has even one, the factory folder is not
    // scanned.
    if (builtIn.GetCount() > 0)
    {
        SetFactoryPresets(std::make_unique<CAudioPluginLegacyPresets>(*this, inputs, builtIn));
    }
    else
    {
        ScanFactoryPresets(settings.GetDataPath().GetFactoryPresetsFolder());
    }
    RefreshPresets();
}

// The host binding

void CAudioPluginInternalsBase::ConnectHost(IInputParams& inputParams, IOutputParams& outputParams,
                                            Core::INotify* onInputChanged)
{
    // Makes a second connection without a disconnection in between start from nothing.
    DisconnectHost();

    // Must come before `CollectObjects`, which reads the parameter list back from `inputs`.
    inputs.SetParams(&inputParams);
    connections = CGUIConnections(CollectObjects(outputParams));
    model->Connect(&connections);
    editor->Connect(&connections);
    if (onInputChanged)
    {
        // Subscribed last, so the command does not run for changes made while the model and the
        // editor connect.
        inputSubscriptions = inputs.SubscribeToObjects(*onInputChanged);
    }
}

void CAudioPluginInternalsBase::DisconnectHost()
{
    inputSubscriptions.clear();
    // The editor and the model were given the address of `connections`, so both let go before the
    // bag is emptied. With no host connected these steps run just the same, as in the first
    // `ConnectHost` and in the destructor.
    editor->Connect(nullptr);
    model->Connect(nullptr);
    connections = CGUIConnections();
    inputs.SetParams(nullptr);
}

// Most of these pointers lead to members of this instance, or to what they own. The two parameter
// lists belong to the binding, which is why the bag must be emptied before those lists go.
PluginObjects CAudioPluginInternalsBase::CollectObjects(IOutputParams& outputParams)
{
    return {
        .productInfo = &GetProductInfo(),
        .ioConfiguration = filter->GetIOConfiguration(),
        .sampleRate = &sampleRate,
        .inputParams = inputs.GetParams(),
        .inputStrings = &inputs.GetObjects<StringValue>(),
        .inputCurves = &inputs.GetObjects<CurveValue>(),
        .inputSurfaces = &inputs.GetObjects<SurfaceValue>(),
        .inputCustomProperties = &inputs.GetObjects<CustomPropertyValue>(),
        .outputParams = &outputParams,
        .outputStrings = &outputs.GetObjects<StringValue>(),
        .outputCurves = &outputs.GetObjects<CurveValue>(),
        .outputSurfaces = &outputs.GetObjects<SurfaceValue>(),
        .outputCustomProperties = &outputs.GetObjects<CustomPropertyValue>(),
        .privateOutputParams = &outputs.GetPrivateParams(),
        .model = model.get(),
        .stateSerializer = this,
        .presetsManager = this,
        .historyManager = &history,
        .midiController = &midi->GetController(),
        .midiInputDefault = &midi->GetInputFollowsDefaults(),
        .midiOutputDefault = &midi->GetOutputFollowsDefaults(),
        .defaultSettings = &settings.GetDefaultSettings(),
        .dataPath = &settings.GetDataPath(),
        .flags = flags,
    };
}

const DSP::IConstFilterProductInfo& CAudioPluginInternalsBase::GetProductInfo() const
{
    return productInfo ? *productInfo : filter->GetProductInfo();
}

IMIDIController& CAudioPluginInternalsBase::GetMIDIController()
{
    return midi->GetController();
}

// The thread that drives the filter

void CAudioPluginInternalsBase::StartStreaming(double rate, const DSP::FilterSetup& setup)
{
    // Set before the default preset is loaded, because `ApplyState` passes this rate on when it
    // reads the inputs.
    sampleRate.SetValue(rate);
    outputDataSync.SetSampleRate(rate);
    if (setup.resetToDefaults)
    {
        LoadDefaultPreset();
    }
    inputs.SetSampleRate(rate);

    // The values are those of the plug-in, which the filter is about to be given.
    DSP::FilterSetup filterSetup = setup;
    filterSetup.resetToDefaults = false;
    filter->Initialize(rate, filterSetup);
    bypassManager.Initialize(*filter, rate, setup.maxBlockSize);
    bypassManager.SetFadeTime(bypassFadeMilliseconds);

    // Makes `RefreshFilterInputs` flag every property, so the newly initialised filter gets the
    // full set and not just the latest changes. Only then can it compute outputs that match its
    // inputs.
    inputsPushed = false;
    PushInputsToFilter();
    filter->ComputeOutputs();
    PublishOutputs(true);
    midi->ForgetSentValues();
}

const DSP::CFilterProperties* CAudioPluginInternalsBase::RefreshFilterInputs()
{
    DSP::CFilterProperties& properties = variations.GetEndProperties();
    // Taken even when everything is about to be flagged, since this brings the new values into
    // `properties`; the flags alone would send old ones.
    const bool changed = inputs.TakeChanges(properties);
    if (inputsPushed)
    {
        return changed ? &properties : nullptr;
    }

    for (const DSP::EPropertyKind kind : DSP::PropertyKinds)
    {
        DSP::SetAllFlags(properties.GetChanges(kind));
    }
    return &properties;
}

DSP::CFilterPropertiesVariations* CAudioPluginInternalsBase::PrepareVariations(int blockLength)
{
    if (!RefreshFilterInputs())
    {
        return nullptr;
    }
    variations.ComputeLinearVariations(blockLength);
    return &variations;
}

void CAudioPluginInternalsBase::PushInputsToFilter()
{
    if (const DSP::CFilterProperties* const properties = RefreshFilterInputs())
    {
        // The only place that ends the state in which all inputs count as changed.
        // `PrepareVariations` leaves it alone, so streaming relies on the push made in
        // `StartStreaming`.
        inputsPushed = true;
        filter->SetProperties(*properties);
    }
    // Closes the push as the binding closes a block, and therefore runs even if nothing has
    // changed.
    variations.Advance();
}

void CAudioPluginInternalsBase::AddProcessedSamples(int count)
{
    // Samples are counted here only for the instance's own `outputDataSync`; a filter that brings
    // its own is left to advance it.
    if (!filter->GetOutputDataSync())
    {
        outputDataSync.AddSamples(count);
    }
}

DSP::IOutputDataSync& CAudioPluginInternalsBase::GetOutputDataSync()
{
    DSP::IOutputDataSync* const own = filter->GetOutputDataSync();
    return own ? *own : outputDataSync;
}

bool CAudioPluginInternalsBase::ProcessMIDIInput(const MIDI::IConstMIDIEvent& event, CMIDICCMessage& lastMessage)
{
    // The parameter list is null while no host is connected, so it is tested before it is
    // dereferenced.
    return inputs.GetParams() && midi->ProcessInput(event, *inputs.GetParams(), lastMessage);
}

bool CAudioPluginInternalsBase::SendMIDIOutput(int outputIndex, MIDI::CMIDIEvent& event)
{
    // Reads the value from the filter itself and not from the published outputs, so this belongs
    // on the thread that drives the filter.
    return midi->FillOutput(outputIndex, filter->GetOutputParamsValues().GetValue(outputIndex), event);
}

double CAudioPluginInternalsBase::ControlToParamValue(int inputIndex, int controlValue) const
{
    return midi->ControlToParamValue(inputIndex, controlValue);
}

int CAudioPluginInternalsBase::ParamToControlValue(int outputIndex, double paramValue) const
{
    return midi->ParamToControlValue(outputIndex, paramValue);
}

// The state

bool CAudioPluginInternalsBase::SerializeState(Serialization::IWriteDataStream& stream) const
{
    // `&=` does not short-circuit: after a failed section the remaining ones are still written,
    // and the result stays false.
    bool written = stream.WriteInt(StateVersionKey, StateVersion);
    written &= SerializePresetName(stream);
    written &= midi->Serialize(stream);
    written &= WriteInputSections(stream, inputs);
    written &= stream.WriteObject(modelKey, *model);
    written &= stream.WriteObject(editorKey, *editor);
    return written;
}

bool CAudioPluginInternalsBase::DeSerializeState(const Serialization::IReadDataStream& stream)
{
    // Host states, preset files and the user's default preset all come here.
    if (!stream.IsIncremental() && !HoldsOnlyNumbers(stream, inputs))
        return false;

    // Memory may run out half-way through; the state that was is then put back, so that a load which fails leaves
    // every setting as it was. Without the memory for this copy, nothing is loaded.
    Serialization::CMemDataObject before;
    SerializeState(before);

    midi->ForgetSentValues();
    // The model and the editor sleep while the sections are read, so that they do not work on a
    // state that is half old and half new. `wake` rouses them in the opposite order, on success
    // and on failure alike.
    model->SetEnabled(false);
    editor->SuspendSkinModel();
    const auto wake = [&] {
        editor->ResumeSkinModel();
        model->SetEnabled(true);
    };
    try
    {
        ApplyState(stream);
    }
    catch (...)
    {
        // Putting the old state back can throw as well. Catching that here lets `wake` run, and
        // lets the `throw` below pass on the first exception.
        try
        {
            ApplyState(before);
        }
        catch (...)
        {
            // Memory is short still: what could be put back is.
        }
        wake(); // A load that ran out of memory half-way must not leave the model and the editor asleep.
        throw;
    }
    wake();
    return true;
}

void CAudioPluginInternalsBase::ApplyState(const Serialization::IReadDataStream& stream)
{
    // Stays 0 for a stream that gives no version. Of all the sections, only the inputs are read
    // according to the version.
    int version = 0;
    stream.ReadInt(StateVersionKey, version);
    DeSerializePresetName(stream);
    midi->DeSerialize(stream);
    ReadInputSections(stream, version, inputs, sampleRate.GetValue());
    ReadSection(stream, modelKey, *model);
    ReadSection(stream, editorKey, *editor);
}

bool CAudioPluginInternalsBase::SerializeHostState(Serialization::IWriteDataStream& stream) const
{
    return !flags.saveStateInHost || SerializeState(stream);
}

bool CAudioPluginInternalsBase::DeSerializeHostState(const Serialization::IReadDataStream& stream)
{
    // A product that saves no state writes a document without sections, so this test would refuse
    // its own. An undo step may rightly lack sections too, and is let through.
    if (flags.saveStateInHost && !stream.IsIncremental() && !HoldsStateSections(stream))
        return false;
    return DeSerializeState(stream);
}

void CAudioPluginInternalsBase::ResetParamsToDefaults()
{
    // Touches the inputs alone: the preset name, the MIDI settings, the model and the editor keep
    // their state.
    inputs.ResetParams();
    inputs.ResetObjects();
}

} // namespace Nuvrel::Audio::Plugin
