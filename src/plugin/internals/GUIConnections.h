/*
 * Provides the bag of pointers through which an editor or a model reaches the rest of a plug-in.
 * `PluginObjects` is the plain struct that a caller fills by field name, and `CGUIConnections`
 * wraps a copy of it behind the read-only getters of `IPluginGUIConnections`. Neither owns what it
 * points to, so whoever fills a bag must keep the objects alive until its users have let go.
 */
#pragma once

#include "plugin/internals/PluginGUIConnections.h"

namespace Nuvrel::Audio::Plugin
{

/// The contents of a bag, for whoever fills one: `CGUIConnections({.inputParams = &params})`.
struct PluginObjects
{
    // Designated initialisers must follow the order of declaration, so moving a field here means
    // moving it in each list that names it. A field left out of such a list keeps its null.
    const DSP::IConstFilterProductInfo* productInfo = nullptr;
    const DSP::IIOConfiguration* ioConfiguration = nullptr;
    // Points to the live value, not to a number, so a reader sees a later change of the rate
    // without a new bag.
    const Core::TIConstValue<double>* sampleRate = nullptr;
    IInputParams* inputParams = nullptr;
    TIInputObjects<DataModel::StringValue>* inputStrings = nullptr;
    TIInputObjects<DataModel::CurveValue>* inputCurves = nullptr;
    TIInputObjects<DataModel::SurfaceValue>* inputSurfaces = nullptr;
    TIInputObjects<DataModel::CustomPropertyValue>* inputCustomProperties = nullptr;
    IOutputParams* outputParams = nullptr;
    TIOutputObjects<DataModel::StringValue>* outputStrings = nullptr;
    TIOutputObjects<DataModel::CurveValue>* outputCurves = nullptr;
    TIOutputObjects<DataModel::SurfaceValue>* outputSurfaces = nullptr;
    TIOutputObjects<DataModel::CustomPropertyValue>* outputCustomProperties = nullptr;
    // A list apart from `outputParams`: an index into one means nothing in the other.
    IOutputParams* privateOutputParams = nullptr;
    IAudioPluginModel* model = nullptr;
    // May be the same object as `presetsManager`, seen through another interface;
    // `CAudioPluginInternalsBase` passes itself for both.
    Serialization::ISerializable* stateSerializer = nullptr;
    IPresetsManager* presetsManager = nullptr;
    Serialization::IHistoryManager* historyManager = nullptr;
    IMIDIController* midiController = nullptr;
    // This and the next are values that can be written as well as read, so a change made through
    // the bag reaches their owner.
    Core::TIValue<bool>* midiInputDefault = nullptr;
    Core::TIValue<bool>* midiOutputDefault = nullptr;
    IAudioPluginDefaultSettings* defaultSettings = nullptr;
    const IAudioPluginDataPath* dataPath = nullptr;
    // The one field held by value, so a bag keeps the flags it was filled with. The braces give an
    // empty bag defined flags.
    PluginFlags flags{};
};

/// A bag that holds its pointers, and can be copied and assigned.
class CGUIConnections final : public IPluginGUIConnections
{
public:
    /// An empty bag.
    CGUIConnections() = default;
    // Explicit, so that a struct of pointers does not turn into a bag unnoticed. The struct is
    // copied, and the caller's own may be a temporary.
    explicit CGUIConnections(const PluginObjects& contents) : objects(contents) {}

    /// A copy of another bag; an empty one for null.
    explicit CGUIConnections(const IPluginGUIConnections* source);

    // This and the pointer getters below return null in an empty bag, and for whatever its filler
    // left out, so callers must test the result. Being const protects only the bag: many getters
    // still hand out objects that can be changed.
    const DSP::IConstFilterProductInfo* GetProductInfo() const override { return objects.productInfo; }
    const DSP::IIOConfiguration* GetIOConfiguration() const override { return objects.ioConfiguration; }
    const Core::TIConstValue<double>* GetSampleRate() const override { return objects.sampleRate; }
    IInputParams* GetInputParams() const override { return objects.inputParams; }
    TIInputObjects<DataModel::StringValue>* GetInputStrings() const override { return objects.inputStrings; }
    TIInputObjects<DataModel::CurveValue>* GetInputCurves() const override { return objects.inputCurves; }
    TIInputObjects<DataModel::SurfaceValue>* GetInputSurfaces() const override { return objects.inputSurfaces; }
    TIInputObjects<DataModel::CustomPropertyValue>* GetInputCustomProperties() const override
    {
        return objects.inputCustomProperties;
    }
    IOutputParams* GetOutputParams() const override { return objects.outputParams; }
    TIOutputObjects<DataModel::StringValue>* GetOutputStrings() const override { return objects.outputStrings; }
    TIOutputObjects<DataModel::CurveValue>* GetOutputCurves() const override { return objects.outputCurves; }
    TIOutputObjects<DataModel::SurfaceValue>* GetOutputSurfaces() const override { return objects.outputSurfaces; }
    TIOutputObjects<DataModel::CustomPropertyValue>* GetOutputCustomProperties() const override
    {
        return objects.outputCustomProperties;
    }
    IOutputParams* GetPrivateOutputParams() const override { return objects.privateOutputParams; }
    IAudioPluginModel* GetModel() const override { return objects.model; }
    Serialization::ISerializable* GetStateSerializer() const override { return objects.stateSerializer; }
    IPresetsManager* GetPresetsManager() const override { return objects.presetsManager; }
    Serialization::IHistoryManager* GetHistoryManager() const override { return objects.historyManager; }
    IMIDIController* GetMIDIController() const override { return objects.midiController; }
    Core::TIValue<bool>* GetMIDIInputDefault() const override { return objects.midiInputDefault; }
    Core::TIValue<bool>* GetMIDIOutputDefault() const override { return objects.midiOutputDefault; }
    IAudioPluginDefaultSettings* GetDefaultSettings() const override { return objects.defaultSettings; }
    const IAudioPluginDataPath* GetDataPath() const override { return objects.dataPath; }
    PluginFlags GetFlags() const override { return objects.flags; }

private:
    // Holds no resources, so the implicit copy and assignment are enough. Assigning an empty bag,
    // as `DisconnectHost` does, clears every pointer at once, also for those who hold the address
    // of this bag.
    PluginObjects objects;
};

} // namespace Nuvrel::Audio::Plugin
