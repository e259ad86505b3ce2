/*
 * Draws a tree of objects, each in its parent's coordinates, and passes changes the other way,
 * from child to parent up to the root.
 */
#include "gui/opengl/3DObject.h"

#include "gui/opengl/ScopedModelView.h"

namespace Nuvrel::GUI::OpenGL
{

void C3DObjectBase::SetVisible(bool show)
{
    if (show == visible)
        return;

    visible = show;
    // Notifies directly, since OnChildChanged would stay silent about an object that has just been
    // hidden.
    changed.Notify();
}

void C3DObjectBase::SetPosition(float x, float y, float z)
{
    position = {x, y, z};
    changed.Notify();
}

void C3DObjectBase::Draw()
{
    const CScopedModelView parentCoordinates;
    glTranslatef(position.x, position.y, position.z);
    DrawContent();
    for (const auto& child : children)
    {
        if (child->IsVisible())
            child->Draw();
    }
}

void C3DObjectBase::AddChild(std::unique_ptr<I3DObject> child)
{
    if (!child)
        return;

    // Must come before the move, which leaves the pointer empty.
    Watch(child->GetChangeEvents());
    children.push_back(std::move(child));
    changed.Notify();
}

void C3DObjectBase::OnChildChanged()
{
    if (visible)
        changed.Notify();
}

void C3DObjectBase::Watch(Core::IEventProvider& event)
{
    subscriptions.push_back(event.Subscribe([this] { OnChildChanged(); }));
}

} // namespace Nuvrel::GUI::OpenGL
