#pragma once

#include "gui/opengl/OpenGLWidget.h"
#include "skinui/attributes/Element.h"
#include "widgets/plots/PlotGraphics.h"

/// \file
/// What plots and 3D views publish of the way that they look at their data.

namespace Nuvrel::AppEngine
{

/// The read-only "x_extra_pixels" and "y_extra_pixels".
void PublishExtraPixels(const CElement& element, const DataModel::GUIWidgets::CZoomablePlotGraphics& plot);

/// The three ratios, the six "transform." values, and the read-only texts "vendor", "renderer" and "version".
///
/// With "persistent_viewpoint" the transform is saved with the skin. If the element has an identifier, moving the
/// camera counts as a gesture of the skin.
void Publish3DViewProperties(const CElement& element, GUI::OpenGL::COpenGLWidget& view);

/// For the first pass: a persistent viewpoint is published even if nothing else in the skin names it.
void RecordUsedViewpoint(const CElement& element);

} // namespace Nuvrel::AppEngine
