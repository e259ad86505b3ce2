#pragma once

#include "dsp/descriptors/InfoList.h"
#include "dxplugin/automation/DXParamAdapter.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/containers/NCDynamicVector.h"

namespace NuvrelExt::DXPlugin
{

/// The adapters of a list of parameters, which the owner reaches by their concrete type and others through an
/// interface: `Interface` is the capture parameter for inputs, and its read-only face for outputs.
///
/// Element i has descriptor i, setting i and media index first + i. The list never changes size after construction,
/// so the adapters never move and any thread may walk it.
template <class Interface>
class TDXParamsAdapter final
    : public Nuvrel::CoreUtilities::TDynamicCollection<CDXParamAdapter, Interface,
                                                       Nuvrel::Core::TNCDynamicVector<CDXParamAdapter>>
{
public:
    /// There must be a setting for each descriptor; the settings must outlive the adapters.
    TDXParamsAdapter(const Nuvrel::Audio::DSP::IParamsInfo& descriptors,
                     const Nuvrel::Audio::Plugin::IConstMIDICCSettings& settings, std::uint32_t firstMediaIndex)
        : Nuvrel::CoreUtilities::TDynamicCollection<CDXParamAdapter, Interface,
                                                    Nuvrel::Core::TNCDynamicVector<CDXParamAdapter>>(
              descriptors.GetCount())
    {
        for (int index = 0; index < this->GetCount(); ++index)
            (*this)[index].Configure(*descriptors.GetItem(index), *settings.GetItem(index),
                                     firstMediaIndex + static_cast<std::uint32_t>(index));
    }

    /// Null detaches them. The media parameters must outlive the attachment.
    void AttachMediaParams(CMediaParams* media)
    {
        for (CDXParamAdapter& adapter : *this)
            adapter.AttachMediaParams(media);
    }
};

/// The plug-in's input parameters: "Bypass", then those of its filter.
using CDXParamsAdapter = TDXParamsAdapter<Nuvrel::DataModel::Objects::ICaptureParam>;

/// The filter's output parameters, which the host sees after the inputs.
using CConstDXParamsAdapter = TDXParamsAdapter<Nuvrel::DataModel::Objects::IConstCaptureParam>;

} // namespace NuvrelExt::DXPlugin
