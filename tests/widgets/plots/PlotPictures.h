/*
 * Draws plots into an offscreen bitmap and searches the resulting pictures by colour.
 * RenderThroughGdi fills the surface with the background, lets the graphics draw over it and
 * copies the pixels out through the device context. The Find functions then turn such a picture
 * into ascending pixel positions that a test can compare.
 */
#pragma once

#include "graphics/surfaces/Offscreen.h"
#include "support/graphics/Canvas.h"

#include <vector>

namespace Nuvrel::Testing
{

inline constexpr ARGB black = 0x000000;
inline constexpr ARGB white = 0xFFFFFF;
inline constexpr ARGB red = 0xFF0000;
inline constexpr ARGB green = 0x00FF00;
inline constexpr ARGB blue = 0x0000FF;

/// As Render, but on a surface whose pixels only GDI can reach.
inline CPicture RenderThroughGdi(Graphics::I2DGraphics& graphics, ARGB background = black,
                                 const Graphics::ISimple2DRegion* region = nullptr)
{
    Graphics::CDDBOffscreen offscreen(graphics.GetSize());
    const auto surface = offscreen.CreateDrawSurface();
    const Core::C2DRectangle bounds({}, graphics.GetSize());
    surface->SetBackgroundColor(ToColor(background));
    surface->FillRectangle(bounds);
    graphics.Draw(*surface, region);
    // The colours above have zero in their top byte, so the alpha is dropped for them to compare
    // equal.
    return CPicture::Of(surface->GetHDC(), bounds).WithoutAlpha();
}

/// Where a row or a column of a picture has a colour.
inline std::vector<int> FindInRow(const CPicture& picture, int y, ARGB color)
{
    std::vector<int> found;
    for (int x = 0; x < picture.GetSize().width; ++x)
    {
        if (picture.ColorAt(x, y) == color)
            found.push_back(x);
    }
    return found;
}

inline std::vector<int> FindInColumn(const CPicture& picture, int x, ARGB color)
{
    // Lays the column on its side: pixel (y, 0) of the new picture is pixel (x, y) of the old one.
    const CPicture asRow({picture.GetSize().height, 1}, [&](int y, int) { return picture.At(x, y); });
    return FindInRow(asRow, 0, color);
}

} // namespace Nuvrel::Testing
