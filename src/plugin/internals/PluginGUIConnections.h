#pragma once

#include "dsp/descriptors/FilterProductInfo.h"
#include "dsp/descriptors/IOConfiguration.h"
#include "foundation/serialization/Serializable.h"
#include "foundation/serialization/history/HistoryManager.h"
#include "foundation/values/Value.h"
#include "plugin/internals/PluginFlags.h"
#include "plugin/internals/PluginObjectLists.h"

namespace Nuvrel::Audio::Plugin
{

class IAudioPluginDataPath;
class IAudioPluginDefaultSettings;
class IAudioPluginModel;
class IMIDIController;
class IPresetsManager;

/// The bag of objects through which an editor or a model file reaches a plug-in instance.
///
/// Any of them may be null. They belong to the instance, and outlive every connection to it.
class IPluginGUIConnections
{
public:
    virtual ~IPluginGUIConnections() = default;

    // What the plug-in is

    virtual const DSP::IConstFilterProductInfo* GetProductInfo() const = 0;
    virtual const DSP::IIOConfiguration* GetIOConfiguration() const = 0;

    /// In Hz; 0 until the first stream starts.
    virtual const Core::TIConstValue<double>* GetSampleRate() const = 0;

    // Inputs

    virtual IInputParams* GetInputParams() const = 0;
    virtual TIInputObjects<DataModel::StringValue>* GetInputStrings() const = 0;
    virtual TIInputObjects<DataModel::CurveValue>* GetInputCurves() const = 0;
    virtual TIInputObjects<DataModel::SurfaceValue>* GetInputSurfaces() const = 0;
    virtual TIInputObjects<DataModel::CustomPropertyValue>* GetInputCustomProperties() const = 0;

    // Outputs

    virtual IOutputParams* GetOutputParams() const = 0;
    virtual TIOutputObjects<DataModel::StringValue>* GetOutputStrings() const = 0;
    virtual TIOutputObjects<DataModel::CurveValue>* GetOutputCurves() const = 0;
    virtual TIOutputObjects<DataModel::SurfaceValue>* GetOutputSurfaces() const = 0;
    virtual TIOutputObjects<DataModel::CustomPropertyValue>* GetOutputCustomProperties() const = 0;

    /// Output parameters that skins may show, and the host does not know of.
    virtual IOutputParams* GetPrivateOutputParams() const = 0;

    // State

    virtual IAudioPluginModel* GetModel() const = 0;
    virtual Serialization::ISerializable* GetStateSerializer() const = 0;
    virtual IPresetsManager* GetPresetsManager() const = 0;

    /// Any thread may use it. Its events fire on the thread that records or moves, which may be the host's.
    virtual Serialization::IHistoryManager* GetHistoryManager() const = 0;

    // MIDI

    virtual IMIDIController* GetMIDIController() const = 0;

    /// Each is true while the controller settings of that side follow the user's preferences.
    virtual Core::TIValue<bool>* GetMIDIInputDefault() const = 0;
    virtual Core::TIValue<bool>* GetMIDIOutputDefault() const = 0;

    // Shared by all instances

    virtual IAudioPluginDefaultSettings* GetDefaultSettings() const = 0;
    virtual const IAudioPluginDataPath* GetDataPath() const = 0;
    virtual PluginFlags GetFlags() const = 0;
};

} // namespace Nuvrel::Audio::Plugin
