#pragma once

#include "gui/controls/CheckBoxBase.h"
#include "widgets/system/SysParamWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The system's check box over a parameter: checked above the middle of the axis, and a click writes one of its ends.
class CGUISysParamCheckBox : public TSysParamWidget<GUI::Widgets::CCheckBoxBase>, private GUI::IButtonEventsHandler
{
public:
    /// The parameter must live for as long as the box is bound to it.
    explicit CGUISysParamCheckBox(Objects::ICaptureParam& initial) : TSysParamWidget(initial) {}

    /// Also brings the mark in line with the parameter.
    void Invalidate() override;

protected:
    GUI::IButtonEventsHandler& GetEventsHandler() override { return *this; }

private:
    void OnClick() override;
};

} // namespace Nuvrel::DataModel::GUIWidgets
