#include "widgets/groupbox/ImageGroupBoxGraphics.h"

#include "gui/Geometry.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

void CImageGroupBoxGraphics::SetImage(EPart part, const Graphics::ISharedImage& image,
                                      const Graphics::ISharedBitmap* mask)
{
    GetPart(part).graphics.SetImage(image, mask);
    OnImageChanged();
}

void CImageGroupBoxGraphics::SetAlphaImage(EPart part, const Graphics::ISharedImage& image,
                                           const Graphics::ISharedBitmap* mask, int opacity)
{
    GetPart(part).graphics.SetAlphaImage(image, mask, opacity);
    OnImageChanged();
}

void CImageGroupBoxGraphics::SetFillMode(Graphics::EFillMode mode)
{
    for (const EPart part : {EPart::Top, EPart::Left, EPart::Right, EPart::Bottom, EPart::Center})
        GetPart(part).graphics.SetFillMode(mode);
    SetAndRedraw(fillMode, mode);
}

void CImageGroupBoxGraphics::SetSize(const Core::C2DSize& size)
{
    // The parts go first, so that whoever hears of the new size finds them in place.
    LayOut({std::max(size.width, 0), std::max(size.height, 0)});
    C2DGraphicsBase::SetSize(size);
}

void CImageGroupBoxGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    if (!region)
    {
        const Graphics::CSimple2DRegion everything(GetBounds());
        Draw(surface, &everything);
        return;
    }

    for (CPart& part : parts)
        part.Draw(surface, *region);
}

bool CImageGroupBoxGraphics::HitTest(const Core::C2DPoint& point)
{
    return std::ranges::any_of(parts, [&point](CPart& part) {
        return part.GetArea().Contains(point) && part.graphics.HitTest(point + -GUI::ToVector(part.position));
    });
}

bool CImageGroupBoxGraphics::IsTransparent() const
{
    if (std::ranges::any_of(parts, [](const CPart& part) { return part.graphics.IsTransparent(); }))
        return true;

    const auto missing = std::ranges::count_if(parts, &CPart::IsMissing);
    const bool centerCoversAll = missing == partCount - 1 && !GetPart(EPart::Center).IsMissing();
    return missing != 0 && !centerCoversAll;
}

void CImageGroupBoxGraphics::OnImageChanged()
{
    LayOut(GetSize());
    RequestRedraw();
}

void CImageGroupBoxGraphics::LayOut(const Core::C2DSize& size)
{
    using enum EPart;
    const auto widthOf = [this](EPart part) { return GetPart(part).graphics.GetImageSize().width; };
    const auto heightOf = [this](EPart part) { return GetPart(part).graphics.GetImageSize().height; };

    // Where a part begins that ends at the right or at the bottom of the box.
    const auto leftOf = [&](EPart part) { return size.width - widthOf(part); };
    const auto topOf = [&](EPart part) { return size.height - heightOf(part); };

    const auto place = [this](EPart part, int left, int top, int right, int bottom) {
        GetPart(part).position = {left, top};
        GetPart(part).graphics.SetSize({right - left, bottom - top});
    };

    place(TopLeft, 0, 0, widthOf(TopLeft), heightOf(TopLeft));
    place(TopRight, leftOf(TopRight), 0, size.width, heightOf(TopRight));
    place(BottomLeft, 0, topOf(BottomLeft), widthOf(BottomLeft), size.height);
    place(BottomRight, leftOf(BottomRight), topOf(BottomRight), size.width, size.height);
    place(Top, widthOf(TopLeft), 0, leftOf(TopRight), heightOf(Top));
    place(Left, 0, heightOf(TopLeft), widthOf(Left), topOf(BottomLeft));
    place(Right, leftOf(Right), heightOf(TopRight), size.width, topOf(BottomRight));
    place(Bottom, widthOf(BottomLeft), topOf(Bottom), leftOf(BottomRight), size.height);
    place(Center, widthOf(Left), heightOf(Top), leftOf(Right), topOf(Bottom));
}

void CImageGroupBoxGraphics::CPart::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& boxRegion)
{
    if (IsMissing())
        return;

    const std::unique_ptr<Graphics::ISimple2DRegion> region = boxRegion.Clone();
    region->Intersect(GetArea());
    if (region->IsEmpty())
        return;

    const Core::C2DVector offset = GUI::ToVector(position);
    region->Offset(-offset);
    surface.OffsetOrigin(offset);
    graphics.Draw(surface, region.get());
    surface.OffsetOrigin(-offset);
}

} // namespace Nuvrel::DataModel::GUIWidgets
