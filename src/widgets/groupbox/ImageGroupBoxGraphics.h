#pragma once

#include "graphics/drawers/ImageGraphics.h"

#include <array>

namespace Nuvrel::DataModel::GUIWidgets
{

/// A frame of any size made from nine pictures, of which any may be missing.
///
/// The corners keep their size. The edges run between them at their own thickness, and the centre lies between the
/// edges. A repaint touches only the parts that its region meets, and scales nothing unless the box has changed.
class CImageGroupBoxGraphics : public Graphics::C2DGraphicsBase
{
public:
    /// In the order of painting.
    enum class EPart
    {
        TopLeft = 0,
        TopRight,
        BottomLeft,
        BottomRight,
        Top,
        Left,
        Right,
        Bottom,
        Center
    };

    CImageGroupBoxGraphics() { SetFillMode(Graphics::EFillMode::Repeat); }

    /// Sets a picture that is copied, or one that is blended. Keeps clones; the hit mask may be null.
    void SetImage(EPart part, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask = nullptr);
    void SetAlphaImage(EPart part, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask = nullptr,
                       int opacity = Graphics::maxLevel);

    /// How the edges and the centre fill their areas. At first they are tiled.
    void SetFillMode(Graphics::EFillMode mode);
    Graphics::EFillMode GetFillMode() const { return fillMode; }

    void SetSize(const Core::C2DSize& size) override;
    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override;

    /// The box is opaque if all nine parts were given opaque pictures, and either none of those is empty or all but the
    /// centre's are.
    bool IsTransparent() const override;

private:
    static constexpr int partCount = 9;

    /// One picture, and where in the box it goes.
    struct CPart
    {
        Graphics::CImageGraphics graphics;
        Core::C2DPoint position;

        Core::C2DRectangle GetArea() const { return {position, graphics.GetSize()}; }
        bool IsMissing() const { return graphics.GetImageSize().IsEmpty(); }
        void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& boxRegion);
    };

    CPart& GetPart(EPart part) { return parts.at(static_cast<std::size_t>(part)); }
    const CPart& GetPart(EPart part) const { return parts.at(static_cast<std::size_t>(part)); }
    void OnImageChanged();
    void LayOut(const Core::C2DSize& size);

    std::array<CPart, partCount> parts;
    Graphics::EFillMode fillMode = Graphics::EFillMode::Single;
};

} // namespace Nuvrel::DataModel::GUIWidgets
