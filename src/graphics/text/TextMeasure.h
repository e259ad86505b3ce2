#pragma once

#include "graphics/surfaces/DrawSurface.h"

// For measuring outside a paint, as a layout does. A null surface stands for a temporary one, and a null font for the
// surface's own. A given surface is left as it was.

namespace Nuvrel::Graphics
{

/// The bounding box of one line.
C2DSize MeasureTextWithTemporarySurface(const char* text, const IFont* font, IDrawSurface* surface = nullptr);

/// The bounding box of a text laid out within a width.
C2DSize MeasureTextWithTemporarySurface(const char* text, const IFont* font, const CTextFormat& format, int maxWidth,
                                        IDrawSurface* surface = nullptr);

} // namespace Nuvrel::Graphics
