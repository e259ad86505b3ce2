#pragma once

#include "foundation/ownership/Holder.h"
#include "gui/controls/TextEditBoxBase.h"
#include "widgets/controls/StringControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The system's edit box over a string. At first every edit is written at once.
class CGUISysStringEditBox : private Core::TRefHolder<Controls::CStringControl>, public GUI::Widgets::CTextEditBoxBase
{
public:
    /// The string must live for as long as the box is bound to it.
    explicit CGUISysStringEditBox(Objects::ICaptureString& initial) : TRefHolder(initial), CTextEditBoxBase(GetHeld())
    {
        SetNotifyWhileTyping(true);
    }

    /// To bind another string, and to watch the capture.
    Controls::CStringControl& GetControl() { return GetHeld(); }
};

} // namespace Nuvrel::DataModel::GUIWidgets
