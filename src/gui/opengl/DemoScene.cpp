#include "gui/opengl/DemoScene.h"

#include "gui/opengl/3DVector.h"
#include "gui/opengl/ScopedModelView.h"

#include <initializer_list>

namespace Nuvrel::GUI::OpenGL
{
namespace
{

constexpr float distanceFromOrigin = 1.5f;

// clang-format off
constexpr C3DVector corners[] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}, // The floor of both solids,
                                 {-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1},  // the top of the cube
                                 {0, 1, 0}};                                         // and the tip of the pyramid.
// clang-format on

/// Each corner takes its colour from where it lies.
void DrawSolid(float x, GLenum primitive, std::initializer_list<std::initializer_list<int>> faces)
{
    const CScopedModelView sceneCoordinates;
    glTranslatef(x, 0, 0);
    glBegin(primitive);
    for (const auto& face : faces)
    {
        for (const int index : face)
        {
            const C3DVector& corner = corners[index];
            glColor3f((corner.x + 1) / 2, (corner.y + 1) / 2, (corner.z + 1) / 2);
            glVertex3f(corner.x, corner.y, corner.z);
        }
    }
    glEnd();
}

} // namespace

void DrawDemoScene()
{
    DrawSolid(-distanceFromOrigin, GL_TRIANGLES, {{8, 0, 1}, {8, 1, 2}, {8, 2, 3}, {8, 3, 0}, {0, 2, 1}, {0, 3, 2}});
    DrawSolid(distanceFromOrigin, GL_QUADS,
              {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}, {3, 2, 1, 0}});
}

} // namespace Nuvrel::GUI::OpenGL
