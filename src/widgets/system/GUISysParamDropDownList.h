#pragma once

#include "gui/controls/DropDownListWidgetBase.h"
#include "widgets/system/SysParamWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The system's drop-down list over a parameter. Its items are spread evenly along the axis.
///
/// Once the window exists, the owner adds one item for each position, in their order, and then calls Invalidate.
class CGUISysParamDropDownList : public TSysParamWidget<GUI::Widgets::CDropDownListWidgetBase>,
                                 private GUI::IDropDownListEventsHandler
{
public:
    /// The parameter must live for as long as the list is bound to it.
    explicit CGUISysParamDropDownList(Objects::ICaptureParam& initial) : TSysParamWidget(initial) {}

    /// Also selects the item nearest to the parameter's position.
    void Invalidate() override;

protected:
    GUI::IDropDownListEventsHandler& GetEventsHandler() override { return *this; }

private:
    void OnSelectionChanged(int index) override;

    // Either may come with or without a change, so neither can begin or end a capture.
    void OnSelectionAccepted() override {}
    void OnSelectionCancelled() override {}
};

} // namespace Nuvrel::DataModel::GUIWidgets
