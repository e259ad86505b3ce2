/*
 * Keeps a parameter's text current: changes of its value, its descriptor or the converter's
 * settings lead to Update, which notifies only if the text differs.
 */
#include "widgets/controls/ParamTextViewer.h"

namespace Nuvrel::DataModel::Controls
{

CBaseParamTextViewer::CBaseParamTextViewer(const Objects::IConstCaptureParam& initial)
    : converter(IsDiscrete(initial.GetInfo().GetType()) ? "%.0f" : "%.1f", false, "{text_value} {unit}")
{
    // Comes before Bind, which makes the first text only through this callback.
    converterSubscription = converter.GetEventProvider().Subscribe([this] { Update(); });
    Bind(initial);
}

void CBaseParamTextViewer::Update()
{
    Core::CCharString newText = converter.ValueToText(param->GetValue());
    if (newText == text)
        return;

    text = std::move(newText);
    textChanged.Notify();
}

void CBaseParamTextViewer::Bind(const Objects::IConstCaptureParam& newParam)
{
    // The converter announces each descriptor that it is given, which updates the text.
    const auto takeDescriptor = [this] { converter.SetParamInfo(param->GetInfo()); };

    // Set first, as takeDescriptor and the Update that it sets off both read it.
    param = &newParam;
    RelayCapture(newParam);
    valueSubscription = newParam.GetValueChangedEventProvider().Subscribe([this] { Update(); });
    infoSubscription = newParam.GetInfo().GetInfoChangedEventProvider().Subscribe(takeDescriptor);
    takeDescriptor();
}

} // namespace Nuvrel::DataModel::Controls
