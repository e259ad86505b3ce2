#pragma once

#include "gui/opengl/3DObject.h"
#include "gui/opengl/OpenGLWidget.h"

namespace Nuvrel::GUI::OpenGL
{

/// An OpenGL view of a tree of objects, which repaints whenever something visible in the tree changes.
class CGUI3DObjectViewer : public COpenGLWidget
{
public:
    /// There must be a root.
    explicit CGUI3DObjectViewer(std::unique_ptr<I3DObject> rootObject);

    I3DObject& GetRoot() const { return *root; }

protected:
    void DrawScene() override;

private:
    std::unique_ptr<I3DObject> root;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::GUI::OpenGL
