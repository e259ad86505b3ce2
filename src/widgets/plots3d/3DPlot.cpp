/*
 * Sets the current OpenGL colour from either colour type, bringing integer-style levels to the
 * range from 0 to 1 first.
 */
#include "widgets/plots3d/3DPlot.h"

#include "graphics/RGBColor.h"
#include "gui/opengl/GL.h"

namespace Nuvrel::DataModel::GUIWidgets
{

void C3DPlot::UseColor(const Controls::CRGBComponents& color, float shareOfOpacity) const
{
    glColor4d(color.red, color.green, color.blue, GetOpacity() * shareOfOpacity);
}

void C3DPlot::UseColor(const Graphics::CRGBColor& color, float shareOfOpacity) const
{
    // A double, so that the divisions keep their fractions whatever type the levels have.
    constexpr double fullLevel = Graphics::maxLevel;
    UseColor(Controls::CRGBComponents{color.red / fullLevel, color.green / fullLevel, color.blue / fullLevel},
             shareOfOpacity);
}

} // namespace Nuvrel::DataModel::GUIWidgets
