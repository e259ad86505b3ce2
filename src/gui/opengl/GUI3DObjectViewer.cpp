/*
 * Repaints the view on each change that the root reports.
 */
#include "gui/opengl/GUI3DObjectViewer.h"

namespace Nuvrel::GUI::OpenGL
{

// The subscription reads root, so root must stay declared first.
CGUI3DObjectViewer::CGUI3DObjectViewer(std::unique_ptr<I3DObject> rootObject)
    : root(std::move(rootObject)), subscription(root->GetChangeEvents().Subscribe([this] { Invalidate(); }))
{
}

void CGUI3DObjectViewer::DrawScene()
{
    if (root->IsVisible())
        root->Draw();
}

} // namespace Nuvrel::GUI::OpenGL
