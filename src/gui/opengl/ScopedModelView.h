#pragma once

#include "gui/opengl/GL.h"

namespace Nuvrel::GUI::OpenGL
{

/// Puts the modelview matrix back at the end of its life.
///
/// It keeps its own copy: the matrix stack may be only 32 deep, and skins nest objects as they please.
class CScopedModelView
{
public:
    CScopedModelView()
    {
        glMatrixMode(GL_MODELVIEW);
        glGetFloatv(GL_MODELVIEW_MATRIX, saved);
    }

    CScopedModelView(const CScopedModelView&) = delete;
    CScopedModelView& operator=(const CScopedModelView&) = delete;
    ~CScopedModelView() { glLoadMatrixf(saved); }

private:
    GLfloat saved[16]{};
};

} // namespace Nuvrel::GUI::OpenGL
