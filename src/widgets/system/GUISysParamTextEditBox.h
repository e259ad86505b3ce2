#pragma once

#include "foundation/ownership/Holder.h"
#include "gui/controls/TextEditBoxBase.h"
#include "widgets/controls/ParamTextControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The system's edit box over a parameter. The typed value is written on Enter and when the focus leaves.
class CGUISysParamTextEditBox : private Core::TRefHolder<Controls::CParamTextControl>,
                                public GUI::Widgets::CTextEditBoxBase
{
public:
    /// The parameter must live for as long as the box is bound to it.
    explicit CGUISysParamTextEditBox(Objects::ICaptureParam& initial) : TRefHolder(initial), CTextEditBoxBase(GetHeld())
    {
        SetNotifyWhileTyping(false);
    }

    /// To bind another parameter, to set the format of the text, and to watch the capture.
    Controls::CParamTextControl& GetControl() { return GetHeld(); }
};

} // namespace Nuvrel::DataModel::GUIWidgets
