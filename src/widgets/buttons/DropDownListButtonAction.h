#pragma once

#include "datamodel/actions/Action.h"
#include "datamodel/capture/CaptureParam.h"
#include "gui/menus/MenuBase.h"
#include "gui/objects/LightWidget.h"
#include "widgets/controls/ParamTextViewer.h"
#include "widgets/gestures/ParamGesture.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Opens a menu of the positions of a parameter, with the present one checked, and writes the one that is chosen.
///
/// The parameter is captured for as long as the menu is open. A continuous one has no menu. GUI thread only.
class CDropDownListButtonAction : public Objects::CBaseAction, public Core::CEnable
{
public:
    /// The parameter must live for as long as the control is bound to it.
    explicit CDropDownListButtonAction(Objects::ICaptureParam& initial) : control(initial) {}

    /// The menu opens at the centre of this widget, and only while that has a host.
    void SetWidget(const GUI::ILightWidget& owner) { widget = &owner; }

    Controls::CParamControl& GetControl() { return control; }

    /// Makes the texts of the items. Set its format, but leave it bound as it is.
    Controls::CParamTextViewer& GetTextViewer() { return textViewer; }

    /// Returns when the menu has closed. The action may be deleted meanwhile.
    void Execute() override;

private:
    void FillMenu(GUI::IMenu& menu, int count);
    Core::C2DPoint GetMenuPosition() const;

    const GUI::ILightWidget* widget = nullptr;
    Controls::CParamControl control;
    CParamGesture gesture{{&control}};
    Objects::CCaptureParam menuParam; // Takes each value in turn, so that listing them does not touch the real one.
    Controls::CParamTextViewer textViewer{menuParam};
    GUI::CLifetime lifetime;
};

} // namespace Nuvrel::DataModel::GUIWidgets
