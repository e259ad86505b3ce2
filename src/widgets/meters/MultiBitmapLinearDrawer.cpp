#include "widgets/meters/MultiBitmapLinearDrawer.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

using Core::C2DRectangle;
using Layout::CLengths;

int CMultiBitmapLinearDrawer::GetVariableLength() const
{
    return Core::NarrowToInt(CLengths(GetSize())[GetAxis()] - marginBefore - marginAfter);
}

Core::C2DSize CMultiBitmapLinearDrawer::GetMaxImageSize() const
{
    const Core::C2DSize empty = emptyImages.GetMaxImageSize();
    const Core::C2DSize filled = filledImages.GetMaxImageSize();
    return {std::max(empty.width, filled.width), std::max(empty.height, filled.height)};
}

void CMultiBitmapLinearDrawer::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    const C2DRectangle area = C2DRectangle::Intersection(GetDrawArea(region), GetBounds());
    const Core::C2DSize size = GetSize();

    // The pieces follow each other from the end at which the filling starts.
    int start = 0;
    const auto drawPiece = [&](int length, bool filled) {
        const int end = Core::SaturatingAdd(start, length);
        const C2DRectangle piece =
            horizontal ? C2DRectangle(start, 0, length, size.height)
                       : C2DRectangle(0, Core::SaturatingSubtract(size.height, end), size.width, length);
        if (const C2DRectangle part = C2DRectangle::Intersection(piece, area); !part.IsEmpty())
            (filled ? GetFilledCatalog() : GetEmptyCatalog()).DrawPart(frame, surface, part, part.GetOrigin());
        start = end;
    };

    const int filledLength = GetFilledLength(GetVariableLength());
    drawPiece(marginBefore, fraction != 0);
    drawPiece(filledLength, true);
    drawPiece(Core::SaturatingSubtract(GetVariableLength(), filledLength), false);
    drawPiece(marginAfter, fraction == 1);
}

bool CMultiBitmapLinearDrawer::HitTest(const Core::C2DPoint& point)
{
    const Core::C2DSize image = emptyImages.GetImageSize(frame);
    const bool filled =
        horizontal ? point.x < GetFilledLength(image.width) : point.y >= image.height - GetFilledLength(image.height);
    return (filled ? filledImages : emptyImages).HitTest(frame, point);
}

int CMultiBitmapLinearDrawer::GetFilledLength(int length) const
{
    return Core::SaturateToInt(static_cast<float>(length) * fraction + 0.5f);
}

} // namespace Nuvrel::DataModel::GUIWidgets
