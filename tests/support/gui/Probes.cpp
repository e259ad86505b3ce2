/*
 * Records the areas that widgets are asked to paint and the events that they receive, for a test
 * to take and compare. The log can also run one reaction in the middle of an event.
 */
#include "support/gui/Probes.h"

namespace Nuvrel::Testing
{

void CProbeGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    // Noted even without a colour, so a transparent probe still shows that it was asked to draw.
    draws.push_back(GetDrawArea(region));
    if (color)
    {
        surface.SetBackgroundColor(ToColor(*color));
        surface.FillRectangle(GetBounds());
    }
}

void CInputLog::OnMouseWheel(const GUI::IMouseWheelEvent& event)
{
    Note("wheel" + std::to_string(event.GetWheelSteps()));
}

// Replaces a reaction that is still pending.
void CInputLog::On(std::string name, std::function<void()> reaction)
{
    trigger = std::move(name);
    pendingReaction = std::move(reaction);
}

void CInputLog::Note(const std::string& name)
{
    names += (names.empty() ? "" : " ") + name;
    if (name == trigger && pendingReaction)
    {
        // The reaction is moved out before it runs, so it runs only once and may delete the log;
        // nothing here touches a member afterwards.
        std::exchange(pendingReaction, nullptr)();
    }
}

void CInputLog::Note(const std::string& name, const GUI::IMouseEvent& event)
{
    // Stored first, since the log may be gone once Note returns.
    lastPosition = event.GetPosition();
    Note(name);
}

CLightProbe::CLightProbe(const Core::C2DRectangle& area, std::optional<ARGB> color) : graphics(color)
{
    graphics.SetSize(area.GetSize());
    ConnectGraphics();
    SetPosition(area.GetOrigin());
}

CNativeProbe::CNativeProbe(GUI::IWidget& parent, const Core::C2DRectangle& area, std::optional<ARGB> color,
                           bool doubleClick)
    : CCustomWidget(doubleClick), graphics(color)
{
    SetPosition(area.GetOrigin());
    SetSize(area.GetSize());
    CreateInWidget(parent);
}

} // namespace Nuvrel::Testing
