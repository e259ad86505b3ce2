/*
 * Writes typed text to the parameter within its range, then relies on the inherited Update to
 * bring back the parameter's own text.
 */
#include "widgets/controls/ParamTextControl.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::Controls
{

void CParamTextControl::Connect(Objects::ICaptureParam& newParam)
{
    writable = &newParam;
    Bind(newParam);
}

void CParamTextControl::SetValue(const char* typed)
{
    text = Core::CCharString(typed);

    const bool untouched = text == GetConverter().ValueToText(writable->GetValue());
    double value = 0;
    // NaN has to stop here, as std::max and std::min would pass it on to the parameter.
    if (!untouched && GetConverter().TextToValue(text.GetCString(), value) && !std::isnan(value))
    {
        const Objects::IConstParamInfo& info = writable->GetInfo();
        const auto self = lifetime.Watch();
        writable->SetValue(std::min(std::max(value, info.GetMin()), info.GetMax()));
        if (!self.IsAlive())
            return;
    }

    // Needed even for an untouched text, where Update finds no difference and stays silent.
    textChanged.Notify();
    Update();
}

} // namespace Nuvrel::DataModel::Controls
