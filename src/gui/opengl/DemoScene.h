#pragma once

namespace Nuvrel::GUI::OpenGL
{

/// Draws a shaded pyramid to the left of the origin and a cube to its right, into the current context.
void DrawDemoScene();

} // namespace Nuvrel::GUI::OpenGL
