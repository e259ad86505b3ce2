#pragma once

#include "dsp/frame/BaseCoreDSPFilter.h"
#include "foundation/containers/CircularBuffer.h"
#include "foundation/containers/PointersValueVector.h"
#include "math/tables/CircularLUTFunction.h"
#include "math/tables/Histogram.h"

namespace PluginsFilters
{
namespace DSP = Nuvrel::Audio::DSP;

/// Shows the last second of one channel as two curves: the waveform, and how often each amplitude occurs in it.
///
/// It only listens. It has no audio output and no latency: "Delay" shifts what is shown, never what is heard.
/// Either edge of "Sync" starts the capture afresh, and "View Mode" decides where the waveform begins.
///
/// The audio thread records into a capture of its own, and readers see a copy that only `UpdateOutputData` touches.
/// That call copies no more than the samples which are new since the last one. Until the first, both curves read 0.
/// Only `Initialize`, and the first refresh after it, allocate.
class COscilloscope final : public DSP::CBaseCoreDSPFilter
{
public:
    COscilloscope();

    /// Takes the settings, but not the refresh rate. The copy must be initialised before it is used.
    COscilloscope(const COscilloscope& other);
    COscilloscope& operator=(const COscilloscope&) = delete;

    std::unique_ptr<DSP::IFilter> Clone() const override;
    const DSP::IConstFilterProductInfo& GetProductInfo() const override;
    const DSP::IProcessInfo* GetProcessInfo() const override;

    /// As long as silence takes to pass through the delay and fill the window.
    int GetTailLength() const override { return capture.GetCount() + delaySamples; }

    DSP::IOutputDataSync* GetOutputDataSync() override { return &outputSync; }
    void UpdateOutputData() override;
    const DSP::TIOutputValues<Nuvrel::DataModel::CurveValue>& GetOutputCurvesValues() const override;
    DSP::IChangeFlags& GetOutputCurvesChanges() override { return published.changes; }

private:
    using CCapture = Nuvrel::Math::TCircularLUTFunction<Nuvrel::Core::TSplineTable<float>>;
    using CHistogram = Nuvrel::Math::THistogram<Nuvrel::Core::TNearestTable<float>>;

    enum class EViewMode
    {
        Flow,   ///< Scrolls, and ends at the newest sample.
        Loop,   ///< Stands still, while the newest sample sweeps across it.
        Trigger ///< Ends where the signal last crossed the trigger level.
    };

    /// The parameters, in the form in which they are used.
    struct CSettings
    {
        EViewMode viewMode = EViewMode::Flow;
        bool syncState = false;
        double delayMilliseconds = 0;
        float triggerLevel = 0;
        Nuvrel::Math::ETriggerDirection triggerDirection = Nuvrel::Math::ETriggerDirection::Up;
    };

    /// All that readers see.
    struct CPublished
    {
        CPublished();
        CPublished(const CPublished&) = delete;

        CCapture waveform;
        Nuvrel::Math::CScaledLUTFunction histogram;
        Nuvrel::Containers::TPointersValueVector<const Nuvrel::Math::IFunction> curves;
        DSP::CChangeFlags changes;
    };

    void OnInitialize(const DSP::FilterSetup& setup) override;
    void OnReset() override;
    void SetParams(const DSP::IConstParamsValues& values) override;
    void ProcessBlock(const DSP::IConstAudioStreams& inputs, DSP::IAudioStreams& outputs, int count,
                      const DSP::IConstFilterPropertiesVariations* variations) override;
    void Skip(int count) override;
    void ComputeOutputData() override;

    void UpdateDelay();
    void Record(DSP::TSamples<const float> input, int count);
    void PlaceView();

    CSettings settings;
    int delaySamples = 0;
    Nuvrel::Core::TCircularBuffer<float> delayLine;
    CCapture capture;
    CHistogram histogram;

    bool newData = false;        // Since the outputs were last computed.
    bool paramsChanged = false;  // Likewise.
    bool outputsChanged = false; // Computed, but not yet published.
    DSP::COutputDataSync outputSync;
    CPublished published;
};
} // namespace PluginsFilters
