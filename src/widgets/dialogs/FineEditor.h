#pragma once

#include "gui/objects/LightWidget.h"
#include "widgets/controls/ParamControl.h"

#include <memory>

namespace Nuvrel::DataModel::GUIWidgets
{

class CFineEditDialog;

/// Opens the dialogs in which the values of a widget are typed, and keeps the latest. Opening one closes the one
/// before. A dialog that closes with the focus gives it back to the widget.
///
/// It is a part of its widget, declared after the controls that it edits.
class CFineEditor
{
public:
    explicit CFineEditor(GUI::ILightWidget& widget);
    ~CFineEditor();

    /// The dialog's corner goes to a point in the widget's coordinates.
    void Open(Controls::IParamControl& source, const Core::C2DPoint& point);
    void Open(Objects::ICaptureString& source, const Core::C2DPoint& point);

private:
    void Show(const Core::C2DPoint& point);

    GUI::ILightWidget& widget;
    std::unique_ptr<CFineEditDialog> dialog;
};

} // namespace Nuvrel::DataModel::GUIWidgets
