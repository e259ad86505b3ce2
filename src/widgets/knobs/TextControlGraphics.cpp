#include "widgets/knobs/TextControlGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CTextControlGraphics::CTextControlGraphics(const Core::TIConstValue<const char*>& text,
                                           const Core::TIConstValue<PushableWidget::EStateValue>& state)
    : drawer(text), state(state)
{
    redrawSubscription =
        drawer.GetRedrawEvents().Subscribe([this](const Core::C2DRectangle& area) { RequestRedraw(area); });
    sizeSubscription = drawer.GetSizeEvents().Subscribe([this] { FollowTextSize(); });
    stateSubscription = state.GetValueChangedEventProvider().Subscribe([this] { ApplyStateColor(); });
    FollowTextSize();
    ApplyStateColor();
}

void CTextControlGraphics::SetStateColor(PushableWidget::EStateValue shownState, const Graphics::CRGBColor& color)
{
    // Also when the colour is not new: the drawer may have been given another one directly.
    colors.at(static_cast<std::size_t>(shownState)) = color;
    if (shownState == state.GetValue())
        ApplyStateColor();
}

void CTextControlGraphics::ApplyStateColor()
{
    drawer.SetTextColor(colors.at(static_cast<std::size_t>(state.GetValue())));
}

void CTextControlGraphics::SetSize(const Core::C2DSize& size)
{
    drawer.SetSize(size);
    FollowTextSize();
}

void CTextControlGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    drawer.Draw(surface, region);
}

} // namespace Nuvrel::DataModel::GUIWidgets
