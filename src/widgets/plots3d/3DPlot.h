#pragma once

#include "foundation/geometry/RGBColor.h"
#include "gui/opengl/3DObject.h"
#include "widgets/controls/HSVColorRamp.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The most samples or lines along one axis of a 3D plot, whatever a skin asks for.
inline constexpr int max3DAxisPositions = 1024;

/// The base of the 3D objects that show data. Their axes run from 0 to 1, so they fill the unit cube.
///
/// What an object is bound to must live for as long as the object is used with it.
class C3DPlot : public GUI::OpenGL::C3DObjectBase
{
protected:
    /// Sets the colour of the vertices that follow. Its alpha is the object's opacity, or a share of that.
    void UseColor(const Controls::CRGBComponents& color, float shareOfOpacity = 1) const;
    void UseColor(const Graphics::CRGBColor& color, float shareOfOpacity = 1) const;
};

} // namespace Nuvrel::DataModel::GUIWidgets
