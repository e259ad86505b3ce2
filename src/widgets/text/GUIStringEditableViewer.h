#pragma once

#include "widgets/controls/StringControl.h"
#include "widgets/dialogs/FineEditor.h"
#include "widgets/text/BoundTextWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A label that shows a string. A click opens a dialog in which it is typed, and a right press resets it.
class CGUIStringEditableViewer : public TBoundTextWidget<Controls::CStringControl>
{
public:
    /// The string must live for as long as the label is bound to it.
    CGUIStringEditableViewer(Objects::ICaptureString& initial, bool transparent)
        : TBoundTextWidget(initial, transparent)
    {
    }

    /// To bind another string, and to watch the capture.
    Controls::CStringControl& GetControl() { return GetBinding(); }

    GUI::IMouseTarget& GetMouseControl() override { return mouseEvents; }

private:
    class CMouseEvents final : public GUI::CMouseTarget
    {
    public:
        explicit CMouseEvents(CGUIStringEditableViewer& widget);

        void OnLeftClick(const GUI::IMouseEvent& event) override;
        void OnRightButtonDown(const GUI::IMouseEvent& event) override;

    private:
        CGUIStringEditableViewer& widget;
        CFineEditor editor;
    };

    CMouseEvents mouseEvents{*this};
};

} // namespace Nuvrel::DataModel::GUIWidgets
