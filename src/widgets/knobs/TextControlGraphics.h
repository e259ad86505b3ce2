#pragma once

#include "graphics/drawers/TextDrawer.h"
#include "widgets/buttons/PushableWidgetState.h"

#include <array>

namespace Nuvrel::DataModel::GUIWidgets
{

/// A text in a colour of its own for each state of a pushable widget. The colours start black.
class CTextControlGraphics : public Graphics::C2DGraphicsBase
{
public:
    /// Both arguments must outlive the graphics.
    CTextControlGraphics(const Core::TIConstValue<const char*>& text,
                         const Core::TIConstValue<PushableWidget::EStateValue>& state);

    /// For the font, the format, the background and the automatic size, which the graphics follow.
    Graphics::CTextDrawer& GetTextDrawer() { return drawer; }

    void SetStateColor(PushableWidget::EStateValue shownState, const Graphics::CRGBColor& color);

    /// Gives the text the colour of the present state, as happens by itself when either changes.
    void ApplyStateColor();

    void SetSize(const Core::C2DSize& size) override;
    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override { return drawer.HitTest(point); }
    bool IsTransparent() const override { return drawer.IsTransparent(); }

private:
    void FollowTextSize() { C2DGraphicsBase::SetSize(drawer.GetSize()); }

    Graphics::CTextDrawer drawer;
    const Core::TIConstValue<PushableWidget::EStateValue>& state;
    std::array<Graphics::CRGBColor, PushableWidget::stateCount> colors;
    Core::CCallbackHelper redrawSubscription;
    Core::CCallbackHelper sizeSubscription;
    Core::CCallbackHelper stateSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
