/*
 * Renders a 3D scene and reads its pixels back from OpenGL, which works only while the view's
 * context is current.
 */
#include "support/gui/SceneView.h"

#include "gui/opengl/GL.h"

namespace Nuvrel::Testing
{

CSceneView::CSceneView(const Core::C2DSize& size)
    : CGUI3DObjectViewer(std::make_unique<GUI::OpenGL::C3DCompositeObject>())
{
    SetSize(size);
    SetDefaultTranslationZ(-2);
    ResetCamera();
}

CPicture CSceneView::RenderPicture()
{
    const auto current = MakeCurrent();
    if (!current)
        return CPicture();

    Render();
    const Core::C2DSize size = GetSize();
    std::vector<ARGB> bottomUp(size.width * size.height);
    // On a little-endian machine, BGRA bytes read as one integer give 0xAARRGGBB. Four-byte pixels
    // need no row padding.
    glReadPixels(0, 0, size.width, size.height, GL_BGRA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL starts at the bottom row. With a height of 100, y = 0 reads row 99.
    return CPicture(size, [&](int x, int y) { return bottomUp[(size.height - 1 - y) * size.width + x]; });
}

bool CSceneView::RunInContext(const std::function<void()>& calls)
{
    const auto current = MakeCurrent();
    if (current)
        calls();
    return static_cast<bool>(current);
}

} // namespace Nuvrel::Testing
