#pragma once

#include "foundation/events/EventProvider.h"
#include "gui/opengl/3DVector.h"

#include <memory>
#include <vector>

namespace Nuvrel::GUI::OpenGL
{

/// A node of a scene, which is a tree of objects that draw themselves with OpenGL 1.1. GUI thread only.
class I3DObject
{
public:
    virtual ~I3DObject() = default;

    /// A hidden object hides its children too.
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;

    /// The alpha of the object's own colours. Children have their own.
    virtual void SetOpacity(float opacity) = 0;
    virtual float GetOpacity() const = 0;

    /// The object's origin in its parent's coordinates.
    virtual void SetPosition(float x, float y, float z) = 0;

    /// Draws the object and its visible children into the current context. It is for the caller to skip a hidden one.
    virtual void Draw() = 0;

    /// Children are drawn after their parent, in the order in which they were added.
    virtual void AddChild(std::unique_ptr<I3DObject> child) = 0;

    /// Fired when the object, or something visible below it, needs drawing again.
    virtual Core::IEventProvider& GetChangeEvents() const = 0;
};

/// Everything of an object but its own drawing. It starts visible and opaque, at its parent's origin.
class C3DObjectBase : public virtual I3DObject
{
public:
    void SetVisible(bool show) override;
    bool IsVisible() const override { return visible; }
    void SetOpacity(float value) override { ChangeSetting(opacity, value); }
    float GetOpacity() const override { return opacity; }
    void SetPosition(float x, float y, float z) override;
    void Draw() override;
    void AddChild(std::unique_ptr<I3DObject> child) override;
    Core::IEventProvider& GetChangeEvents() const override { return changed; }

protected:
    /// Draws the object alone, in its own coordinates.
    virtual void DrawContent() = 0;

    /// Announces a change of the content or of a child, unless the object is hidden.
    void OnChildChanged();

    /// Calls OnChildChanged whenever the event fires, for the life of this object.
    void Watch(Core::IEventProvider& event);

    /// The body of a setter: if the value differs, stores it, calls OnChildChanged and answers true.
    template <class T>
    bool ChangeSetting(T& setting, const std::type_identity_t<T>& value)
    {
        if (setting == value)
            return false;

        setting = value;
        OnChildChanged();
        return true;
    }

private:
    float opacity = 1;
    bool visible = true;
    C3DVector position;
    mutable Core::CEventProvider changed;
    std::vector<std::unique_ptr<I3DObject>> children;
    std::vector<Core::CCallbackHelper> subscriptions;
};

/// An object that only holds others.
class C3DCompositeObject : public C3DObjectBase
{
protected:
    void DrawContent() override {}
};

} // namespace Nuvrel::GUI::OpenGL
