#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "gui/objects/CreatableWidget.h"
#include "skinui/window/SkinUI.h"

#include <memory>

namespace Nuvrel::AppEngine
{

/// The native widget that hosts a skin, as the skin's builder sees it.
class ISkinWindow : public virtual GUI::ICreatableWidget
{
public:
    /// Called as the first pass over a skin begins. Whatever an earlier skin set through this interface, or made the
    /// model note as used, is forgotten: each load starts from the defaults, whether the one before it failed or not.
    virtual void BeginLoad() = 0;

    // What the skin says of itself. Null is the empty text.
    virtual void SetAuthor(const char* author) = 0;
    virtual void SetComment(const char* comment) = 0;
    virtual void SetName(const char* name) = 0;
    virtual void SetLanguageVersion(const char* version) = 0;
    virtual void SetEngineVersion(const char* version) = 0;

    // What the parsing report lists besides errors. Both hold until the next load begins.
    virtual void SetShowInfo(bool show) = 0;
    virtual void SetShowWarnings(bool show) = 0;

    virtual ISkinUI& GetSkinUI() = 0;
    virtual const ISkinUI& GetSkinUI() const = 0;

    /// Chooses the timer that drives all those of the skin, until the next load begins.
    virtual void SetRefreshPriority(ERefreshPriority priority) = 0;

    /// Whether a skin has been built, without an error, and is running.
    virtual bool IsLoaded() const = 0;
    virtual Core::IEventProvider& GetLoadedEvents() const = 0;

    /// What the window paints below its children, at its own size.
    virtual void SetBackground(std::unique_ptr<Graphics::I2DGraphics> background) = 0;

    /// The opacity of the top-level window around this one, from 0 to 1. At 0 that still shows faintly, so that the
    /// user cannot lose it. Without such a window the value is only kept.
    virtual void SetWindowOpacity(double opacity) = 0;
    /// 1 while the top-level window is opaque, whatever was asked for.
    virtual double GetWindowOpacity() const = 0;
    virtual Core::IEventProvider& GetWindowOpacityEvents() const = 0;

    /// What a right click on the background runs. Borrowed; null leaves the click to the window's owner.
    virtual void SetRightClickAction(IConstAction* action) = 0;
};

} // namespace Nuvrel::AppEngine
