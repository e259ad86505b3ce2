#pragma once

#include "datamodel/capture/CaptureEvents.h"
#include "datamodel/capture/CaptureValue.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel
{
/// A text without a descriptor, for one thread. It is never null, and every write notifies, even of the same text.
class CCaptureText : public TCapturable<TCaptureEvents<>, ICaptureText>
{
public:
    CCaptureText() = default;
    explicit CCaptureText(const char* initial) : text(initial) {}

    const char* GetValue() const override { return text.GetCString(); }
    void SetValue(const char* newText) override;

private:
    Core::CCharString text;
};
} // namespace Nuvrel::DataModel
