#pragma once

#include "graphics/RGBColor.h"
#include "widgets/controls/SurfaceViewer.h"
#include "widgets/plots3d/3DPlot.h"

#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

/// How the quadrilaterals of a mesh are shown.
enum class E3DDrawStyle
{
    Points = 0,
    Wireframe = 1,
    Solid = 2
};

/// A surface as a mesh, with its values along z and a colour for each height. It may rise out of the cube.
///
/// A stepped axis has a sample on each of its steps, and a continuous one has 128. Each is evaluated once for a
/// picture.
class C3DColorSurface : public C3DPlot
{
public:
    explicit C3DColorSurface(const Objects::IConstCaptureSurface& surface);

    Controls::CSurfaceViewer& GetViewer() { return viewer; }

    /// The colours of the two ends of the z axis, and of all that lies beyond them; at first black and white.
    void SetLowColor(const Graphics::CRGBColor& color) { ChangeSetting(lowColor, color); }
    void SetHighColor(const Graphics::CRGBColor& color) { ChangeSetting(highColor, color); }

    void SetDrawStyle(E3DDrawStyle style) { ChangeSetting(drawStyle, style); }
    E3DDrawStyle GetDrawStyle() const { return drawStyle; }

protected:
    void DrawContent() override;

private:
    void DrawMesh(const std::vector<double>& xs, const std::vector<double>& ys) const;

    Controls::CSurfaceViewer viewer;
    Graphics::CRGBColor lowColor;
    Graphics::CRGBColor highColor{Graphics::maxLevel, Graphics::maxLevel, Graphics::maxLevel};
    E3DDrawStyle drawStyle = E3DDrawStyle::Solid;
};

} // namespace Nuvrel::DataModel::GUIWidgets
