#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "foundation/events/MTEventProvider.h"
#include "plugin/midi/MIDICCSetting.h"

#include <atomic>
#include <cstdint>

namespace NuvrelExt::DXPlugin
{

class CMediaParams;

/// One parameter of the plug-in as the internals, the editor, skins and MIDI see it, and as the host automates it.
///
/// Its value is the parameter's own, always within the range of its descriptor. The host speaks in control values
/// (0 to 1); the parameter's MIDI setting maps between the two, so that a curve or a narrowed range chosen by the user
/// also shapes the host's automation.
///
/// Changes go both ways through the media parameters, once they are attached. A change made here (`SetValue`) is
/// reported to the host, which records it; a value from the host arrives through `SetFromControl`, which ignores
/// values that the parameter already holds, so that the host's echo of a change does not come back as a second one.
///
/// **Threads.** Any thread may read and write it: the value is one atomic double, the events may be subscribed to and
/// fired from any thread, and they run on the thread that made the change. The descriptor, the setting and the media
/// parameters are fixed before the adapter is shared.
class CDXParamAdapter final
    : public Nuvrel::DataModel::TBaseCaptureObject<Nuvrel::DataModel::ParamValue, Nuvrel::System::CMTEventProvider>
{
public:
    /// A real parameter with a range of 0 to 0, no setting and no media parameters, until `Configure`.
    CDXParamAdapter() = default;

    /// Copies the descriptor and takes the value to its default. The setting must outlive the adapter.
    void Configure(const Nuvrel::DataModel::Objects::IConstParamInfo& descriptor,
                   const Nuvrel::Audio::Plugin::IMIDICCSetting& setting, std::uint32_t mediaIndex);

    /// Copies the descriptor and takes the value to its default, silently.
    void SetDescriptor(const Nuvrel::DataModel::Objects::IConstParamInfo& descriptor);

    /// Null detaches them. The media parameters must outlive the attachment.
    void AttachMediaParams(CMediaParams* media) { mediaParams = media; }

    std::uint32_t GetMediaIndex() const { return mediaIndex; }

    /// Through the setting's mapping; without a setting, linearly over the descriptor's range. The control value is
    /// first limited to 0..1, and the result to the descriptor's range.
    double ParamToControl(double value) const;
    double ControlToParam(double control) const;

    double GetValue() const override { return value; }

    /// A change by the plug-in's side. It is limited to the descriptor's range (NaN is ignored), stored, and reported
    /// to the host as a control value, which the host may record; listeners hear of it if the value changed.
    void SetValue(double newValue) override;

    /// As `SetValue`, but the host is only given the new value, and does not record it: for values that the plug-in
    /// computes.
    void SetValueSilently(double newValue);

    /// A value from the host. Nothing happens when the parameter already maps to this control value, compared in the
    /// single precision in which the host holds it.
    void SetFromControl(float control);

    /// The gesture of a user, reported to the host with the value at which it begins.
    void BeginCapture() override;
    void EndCapture() override;

private:
    /// Stores a change of the plug-in's side, and hands it to the host as a change to record, or as a plain value.
    void Change(double newValue, bool record);

    double LimitToRange(double parameter) const;

    /// Stores a value and tells whether it differs from the one before.
    bool Exchange(double stored);

    const Nuvrel::Audio::Plugin::IMIDICCSetting* setting = nullptr;
    CMediaParams* mediaParams = nullptr;
    std::uint32_t mediaIndex = 0;
    std::atomic<double> value{0};
};

} // namespace NuvrelExt::DXPlugin
