#pragma once

#include "datamodel/links/BaseCaptureObjectLink.h"
#include "datamodel/text/ParamDataToText.h"

namespace Nuvrel::DataModel::Objects
{
/// Writes the value of a parameter into a string: at first as the parameter's own text for it, a space and its unit.
///
/// A change of the format or of the parameter's descriptor pushes a new text.
class CCaptureParamToStringLink final : public TBaseCaptureObjectLink<IConstCaptureParam, ICaptureString>
{
public:
    explicit CCaptureParamToStringLink(const IConstCaptureParam* initialSource = nullptr,
                                       ICaptureString* initialDestination = nullptr);

    /// The converter, for the owner to set its format. The link keeps its descriptor equal to that of the source.
    CParamDataToText& GetValueToText() { return converter; }

private:
    void Update() override;
    void OnSourceDetach() override;
    void OnSourceAttach() override;

    CParamDataToText converter{"%.1f", false, "{text_value} {unit}"};
    Core::CCallbackHelper formatSubscription;
    Core::CCallbackHelper infoSubscription;
};
} // namespace Nuvrel::DataModel::Objects
