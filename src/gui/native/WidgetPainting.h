#pragma once

#include "gui/objects/Widget.h"

// Native widgets composed on one surface. Its origin is the corner of the widget, and the region is in the widget's
// coordinates.

namespace Nuvrel::GUI
{

/// Paints a widget without its children. A transparent one is painted over its parent and the siblings below it.
void PaintWithBackdrop(IWidget& widget, Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region);

/// Paints a widget and then its visible descendants, from the bottom up.
void PaintTree(IWidget& widget, Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region);

} // namespace Nuvrel::GUI
