#include "datamodel/capture/CaptureString.h"

namespace Nuvrel::DataModel::Objects
{
void CCaptureString::SetValue(const char* newText)
{
    if (text != newText)
    {
        StoreValue(newText);
        NotifyValueChanged();
    }
}
} // namespace Nuvrel::DataModel::Objects
