#include "widgets/controls/StringViewer.h"

namespace Nuvrel::DataModel::Controls
{

void CBaseStringViewer::Bind(const Objects::IConstCaptureString& newString)
{
    const Core::CCharString previous(IsObjectAlive() ? string->GetValue() : "");
    string = &newString;
    subscription = newString.GetValueChangedEventProvider().Subscribe(valueChanged);
    if (previous != Core::CCharString(newString.GetValue()))
        valueChanged.Notify();
}

} // namespace Nuvrel::DataModel::Controls
