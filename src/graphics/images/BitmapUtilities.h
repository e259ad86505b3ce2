#pragma once

#include "graphics/images/Bitmap.h"

namespace Nuvrel::Graphics
{

/// Copies or blends the whole image. Opacities run from 0 to 255.
void DrawImageAt(const IImage& image, IDrawSurface& surface, const C2DPoint& destination);
void BlendImageAt(const IImage& image, IDrawSurface& surface, const C2DPoint& destination, int opacity);

/// Copies or blends as much of an area of the image as exists.
void DrawImagePart(const IImage& image, IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination);
void BlendImagePart(const IImage& image, IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination,
                    int opacity);

/// Copies or blends the whole image through a temporary surface. Does nothing if the bitmap gives none.
void DrawImageIntoBitmap(const IImage& image, IBitmap& bitmap, const IDrawSurface* compatible,
                         const C2DPoint& destination);
void BlendImageIntoBitmap(const IImage& image, IBitmap& bitmap, const IDrawSurface* compatible,
                          const C2DPoint& destination, int opacity);

/// A 1-bit copy of the image: each pixel becomes the nearer of black and white.
std::unique_ptr<ISharedBitmap> CreateMonochromeMask(const IImage& image);

/// A 1-bit bitmap that is white where the image is more opaque than transparent.
std::unique_ptr<ISharedBitmap> CreateAlphaMask(const IImage& image);

/// The colours of the image with the mask's grey levels as their alpha; the image's own alpha is not used.
/// Null unless both are 32-bit DIB sections of one size.
std::unique_ptr<ISharedBitmap> CombineImageWithMask(const IBitmap& image, const IBitmap& mask);

/// The same for images of any depth. What a smaller mask does not cover is transparent. Null for an empty image.
std::unique_ptr<ISharedImage> CreateImageWithMask(const IImage& image, const IImage& mask);

/// Black for a point outside, or if the pixels cannot be reached.
CRGBColor GetPixelColour(const IBitmap& bitmap, const C2DPoint& point);

/// The alpha of a pixel from 0 to 1; 1 for a point outside, or if the bitmap has no alpha channel.
float GetOpacityAt(const IBitmap& bitmap, const C2DPoint& point);

} // namespace Nuvrel::Graphics
