#pragma once

#include "dsp/descriptors/FilterProductInfo.h"
#include "dsp/descriptors/InfoList.h"
#include "dsp/descriptors/ProcessInfo.h"
#include "dsp/frame/LegacyPresets.h"
#include "dsp/frame/OutputDataSync.h"
#include "dsp/properties/FilterPropertiesVariations.h"
#include "dsp/streams/AudioStream.h"

#include <memory>

namespace Nuvrel::Audio::DSP
{
/// As the largest size of a block: the driver cannot tell. Scratch buffers then grow during the first blocks.
inline constexpr int UnknownBlockSize = -1;

/// How a filter is going to be driven.
struct FilterSetup
{
    /// Whether every input takes its default. Otherwise the filter keeps the values that it has.
    bool resetToDefaults = false;
    int maxBlockSize = UnknownBlockSize;
    /// How many variation vectors of a kind a block may carry.
    int processingMode = DefaultVariationOrders;
    /// Which alternative of the process information to use.
    int ioConfigurationIndex = DefaultConfiguration;
};

/// One block of audio. All that it points to stays the caller's, and is valid only during the call.
///
/// The outputs may be the same samples as the inputs. A filter without audio outputs gets an empty list of them,
/// not a null one: null means that there is nothing to process.
struct FilterBlock
{
    const IConstAudioStreams* inputs = nullptr;
    IAudioStreams* outputs = nullptr;
    /// Samples per channel.
    int count = 0;
    /// Null when no input changes during the block.
    const IConstFilterPropertiesVariations* variations = nullptr;
    /// The driver's own. Filters hand it on to their inner filters.
    void* context = nullptr;
};

/// The current values of the outputs of one kind, such as `TIOutputValues<DataModel::CurveValue>`.
template <class T>
using TIOutputValues = Containers::IConstValueVector<T>;

/// The one contract between whatever processes audio and whatever drives it.
///
/// Besides audio a filter has inputs and outputs of five kinds. Their descriptors never change after construction.
/// For each kind of output, the lists of descriptors, values and change flags have the same order.
///
/// A driver calls `Initialize`, and then `Process` or `ProcessSilence` for each block. Whenever the output
/// synchronisation says that a refresh is due, it resets the count and calls `ComputeOutputs`. Once it holds the lock
/// that guards its readers it calls `UpdateOutputData`, takes each output whose flag is set, and clears that flag.
///
/// A filter takes no lock: one thread at a time drives it. As only `UpdateOutputData` changes the output strings,
/// curves, surfaces and custom properties, other threads may read those under the driver's lock while audio runs.
class IFilter
{
public:
    virtual ~IFilter() = default;

    /// A deep copy, in the present state.
    virtual std::unique_ptr<IFilter> Clone() const = 0;
    virtual const IConstFilterProductInfo& GetProductInfo() const = 0;

    /// Sizes the filter for a sample rate in Hz, which must be positive, and resets it.
    virtual void Initialize(double sampleRate, const FilterSetup& setup) = 0;

    /// Gives up scratch memory.
    virtual void Uninitialize() = 0;

    // Inputs

    virtual const IParamsInfo& GetInputParamsInfo() const = 0;
    virtual const IStringsInfo& GetInputStringsInfo() const = 0;
    virtual const ICurvesInfo& GetInputCurvesInfo() const = 0;
    virtual const ISurfacesInfo& GetInputSurfacesInfo() const = 0;
    virtual const ICustomPropertiesInfo& GetInputCustomPropertiesInfo() const = 0;

    /// Gives every input a value at once, without a ramp. A kind without a change flag may be ignored.
    virtual void SetProperties(const IConstFilterProperties& properties) = 0;

    // Audio

    /// All the configurations that the filter offers, and the one in use. Both may be null.
    virtual const IProcessInfo* GetProcessInfo() const = 0;
    virtual const IIOConfiguration* GetIOConfiguration() const = 0;

    /// For how many samples the filter still has work to do once its input is silent.
    virtual int GetTailLength() const = 0;

    /// By how many samples the output lags behind the input.
    virtual int GetLatency() const = 0;

    virtual void Process(const FilterBlock& block) = 0;

    /// Takes the place of `Process` when the input is silent, and ignores the inputs of the block.
    /// Returns true while the filter is still at work, and false when it has merely cleared its outputs.
    virtual bool ProcessSilence(const FilterBlock& block) = 0;

    /// Forgets the signal so far. The inputs keep their values.
    virtual void Reset() = 0;

    // Outputs

    /// The filter's own pace of refreshes, which it advances itself. Null leaves the counting to the driver.
    virtual IOutputDataSync* GetOutputDataSync() = 0;

    /// Computes the output parameters, and prepares the other outputs without showing them yet.
    virtual void ComputeOutputs() = 0;

    /// Moves what was prepared into the lists of values, and sets the flags of those that have changed.
    virtual void UpdateOutputData() = 0;

    virtual const IParamsInfo& GetOutputParamsInfo() const = 0;
    virtual const IConstParamsValues& GetOutputParamsValues() const = 0;

    /// Output parameters that are shown to skins, but not to the host.
    virtual const IParamsInfo& GetPrivateOutputParamsInfo() const = 0;
    virtual const IConstParamsValues& GetPrivateOutputParamsValues() const = 0;

    virtual const IStringsInfo& GetOutputStringsInfo() const = 0;
    virtual const TIOutputValues<DataModel::StringValue>& GetOutputStringsValues() const = 0;
    virtual IChangeFlags& GetOutputStringsChanges() = 0;

    virtual const ICurvesInfo& GetOutputCurvesInfo() const = 0;
    virtual const TIOutputValues<DataModel::CurveValue>& GetOutputCurvesValues() const = 0;
    virtual IChangeFlags& GetOutputCurvesChanges() = 0;

    virtual const ISurfacesInfo& GetOutputSurfacesInfo() const = 0;
    virtual const TIOutputValues<DataModel::SurfaceValue>& GetOutputSurfacesValues() const = 0;
    virtual IChangeFlags& GetOutputSurfacesChanges() = 0;

    virtual const ICustomPropertiesInfo& GetOutputCustomPropertiesInfo() const = 0;
    virtual const TIOutputValues<DataModel::CustomPropertyValue>& GetOutputCustomPropertiesValues() const = 0;
    virtual IChangeFlags& GetOutputCustomPropertiesChanges() = 0;

    virtual const ILegacyPresets& GetLegacyPresets() const = 0;
};
} // namespace Nuvrel::Audio::DSP
