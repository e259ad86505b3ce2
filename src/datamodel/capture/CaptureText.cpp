#include "datamodel/capture/CaptureText.h"

namespace Nuvrel::DataModel
{
void CCaptureText::SetValue(const char* newText)
{
    text = newText;
    NotifyValueChanged();
}
} // namespace Nuvrel::DataModel
