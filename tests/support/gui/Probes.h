#pragma once

#include "gui/light/LightWidget.h"
#include "gui/native/CustomWidget.h"
#include "support/graphics/Picture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Widgets that write down what happens to them.

namespace Nuvrel::Testing
{

/// Fills its area with a colour, or is transparent and draws nothing. It is hit within its bounds.
class CProbeGraphics final : public Graphics::C2DGraphicsBase
{
public:
    explicit CProbeGraphics(std::optional<ARGB> color) : color(color) {}

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override { return hittable && GetBounds().Contains(point); }
    bool IsTransparent() const override { return !color; }

    /// The bounds of what each call to Draw since the last time was asked to paint.
    std::vector<Core::C2DRectangle> TakeDraws() { return std::exchange(draws, {}); }

    std::optional<ARGB> color; ///< A change asks for no repaint.
    bool hittable = true;

private:
    std::vector<Core::C2DRectangle> draws;
};

/// A mouse and keyboard target that keeps the names of its events. It wants every key but Tab.
class CInputLog final : public virtual GUI::IMouseTarget, public virtual GUI::IKeyboardTarget
{
public:
    void OnLeftButtonDown(const GUI::IMouseEvent& event) override { Note("down", event); }
    void OnLeftButtonUp(const GUI::IMouseEvent& event) override { Note("up", event); }
    void OnLeftClick(const GUI::IMouseEvent& event) override { Note("click", event); }
    void OnLeftDoubleClick(const GUI::IMouseEvent& event) override { Note("double", event); }
    void OnRightButtonDown(const GUI::IMouseEvent& event) override { Note("rdown", event); }
    void OnRightButtonUp(const GUI::IMouseEvent& event) override { Note("rup", event); }
    void OnRightClick(const GUI::IMouseEvent& event) override { Note("rclick", event); }
    void OnRightDoubleClick(const GUI::IMouseEvent& event) override { Note("rdouble", event); }
    void OnMouseEnter(const GUI::IMouseEvent& event) override { Note("enter", event); }
    void OnMouseMove(const GUI::IMouseEvent& event) override { Note("move", event); }
    void OnMouseHover(const GUI::IMouseEvent& event) override { Note("hover", event); }
    void OnMouseDrag(const GUI::IMouseEvent& event) override { Note("drag", event); }
    void OnMouseLeave(const GUI::IEvent&) override { Note("leave"); }
    void OnMouseWheel(const GUI::IMouseWheelEvent& event) override;

    void OnKeyDown(const GUI::IKeyEvent&) override { Note("keydown"); }
    void OnKeyUp(const GUI::IKeyEvent&) override { Note("keyup"); }
    void OnHotKey(const GUI::IHotKeyEvent&) override { Note("hotkey"); }
    bool WantsKey(const GUI::IKeyEvent& event) override { return event.GetKeyCode() != GUI::EKeyCode::Tab; }
    void OnSetFocus(const GUI::IEvent&) override { Note("focus"); }
    void OnKillFocus(const GUI::IEvent&) override { Note("blur"); }

    /// The names since the last time, separated by spaces.
    std::string Take() { return std::exchange(names, {}); }

    /// Runs a reaction, which may delete the log, when the named event next comes.
    void On(std::string name, std::function<void()> reaction);

    Core::C2DPoint lastPosition;

private:
    void Note(const std::string& name);
    void Note(const std::string& name, const GUI::IMouseEvent& event);

    std::string names;
    std::string trigger;
    std::function<void()> pendingReaction;
};

/// A window-less widget with such graphics and such a log.
class CLightProbe final : public GUI::CLightWidget
{
public:
    explicit CLightProbe(const Core::C2DRectangle& area, std::optional<ARGB> color = 0x808080);

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }
    GUI::IMouseTarget& GetMouseControl() override { return log; }
    GUI::IKeyboardTarget& GetKeyboardControl() override { return log; }

    CProbeGraphics graphics;
    CInputLog log;
};

/// The same as a native widget, whose window is created at once.
class CNativeProbe final : public GUI::CCustomWidget
{
public:
    CNativeProbe(GUI::IWidget& parent, const Core::C2DRectangle& area, std::optional<ARGB> color = 0x808080,
                 bool doubleClick = false);

    Graphics::I2DGraphics* GetGraphics() override { return &graphics; }
    GUI::IMouseTarget& GetMouseTarget() override { return log; }
    GUI::IKeyboardTarget& GetKeyboardTarget() override { return log; }

    CProbeGraphics graphics;
    CInputLog log;
};

} // namespace Nuvrel::Testing
