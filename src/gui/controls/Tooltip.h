#pragma once

#include "datamodel/capture/CaptureText.h"
#include "foundation/ownership/Holder.h"
#include "gui/controls/TooltipBase.h"

namespace Nuvrel::GUI::Widgets
{

/// A tooltip with a text of its own, which starts empty.
class CTooltip : public Core::THolder<DataModel::CCaptureText>, public CTooltipBase
{
public:
    explicit CTooltip(ETooltipStyle style = ETooltipStyle::Standard) : CTooltipBase(GetHeld(), style) {}

    /// Null is the empty text.
    void SetText(const char* newText) { GetHeld().SetValue(newText); }
};

} // namespace Nuvrel::GUI::Widgets
