#pragma once

#include "gui/opengl/GUI3DObjectViewer.h"
#include "support/graphics/Picture.h"

#include <functional>

namespace Nuvrel::Testing
{

/// A 3D viewer with an empty root, whose drawing can be read back. The camera is at z = -2, as in a skin.
///
///     CTestWindow window;
///     CSceneView view;
///     view.CreateInWidget(window.GetWidget());
///     view.GetRoot().AddChild(std::move(object));
///     EXPECT_EQ(view.RenderPicture().ColorAt(50, 50), 0xFF0000);
///
/// Smoothing leaves seams within polygons and blurs their edges, so look at chosen pixels and not at whole pictures.
/// Under Wine the drawing of a child window never reaches the screen, so CaptureWindow does not see it.
class CSceneView : public GUI::OpenGL::CGUI3DObjectViewer
{
public:
    explicit CSceneView(const Core::C2DSize& size = {100, 100});

    /// Draws the scene without showing it. Empty if the view has no context.
    CPicture RenderPicture();

    /// Runs OpenGL calls in the view's context; false if it has none.
    bool RunInContext(const std::function<void()>& calls);
};

} // namespace Nuvrel::Testing
