/*
 * Turns two normalized values into the top left corner of a thumb and draws the image of the
 * current state there. A change of a position or of the size goes through OnValueChanged, which
 * repaints the thumb's old and new places, while a change of state repaints everything. The corner
 * last used is kept in shownPosition, because GetThumbPosition can only work out the present one.
 */
#include "widgets/pads/ImageJoystickGraphics.h"

#include "gui/Geometry.h"

namespace Nuvrel::DataModel::GUIWidgets
{

using Core::C2DPoint;
using Core::C2DRectangle;
using Core::C2DSize;
using GUI::ToVector;

CImageJoystickGraphics::CImageJoystickGraphics(const Core::TIConstValue<PushableWidget::EStateValue>& state,
                                               const Controls::IParamViewer& x, const Controls::IParamViewer& y)
    : state(state), xViewer(x), yViewer(y),
      xSubscription(x.GetPositionChangedEventProvider().Subscribe([this] { OnValueChanged(); })),
      ySubscription(y.GetPositionChangedEventProvider().Subscribe([this] { OnValueChanged(); })),
      sizeSubscription(C2DGraphicsBase::GetSizeEvents().Subscribe([this] { OnValueChanged(); })),
      stateSubscription(state.GetValueChangedEventProvider().Subscribe([this] { RequestRedraw(); }))
{
}

void CImageJoystickGraphics::SetImage(int index, const Graphics::ISharedImage& image,
                                      const Graphics::ISharedBitmap* mask)
{
    thumbs.SetImage(index, image, mask);
}

void CImageJoystickGraphics::SetAlphaImage(int index, const Graphics::ISharedImage& image,
                                           const Graphics::ISharedBitmap* mask, int alpha)
{
    thumbs.SetAlphaImage(index, image, mask, alpha);
}

C2DSize CImageJoystickGraphics::GetNormalThumbSize() const
{
    return thumbs.GetImageSize(static_cast<int>(PushableWidget::EStateValue::Normal));
}

C2DSize CImageJoystickGraphics::GetTravel() const
{
    // Twice the margin is taken in 64 bits, so that it cannot overflow an int. A length of 100
    // with a margin of 60 gives -20.
    const auto within = [](int length, std::int64_t margin) { return Core::NarrowToInt(length - 2 * margin); };
    return {within(GetSize().width, hMargin), within(GetSize().height, vMargin)};
}

C2DPoint CImageJoystickGraphics::GetThumbCenter() const
{
    // Each coordinate falls back by itself, so x may be set while y stays in the middle. A normal
    // thumb 15 pixels wide has its middle at 7.
    const C2DSize size = GetNormalThumbSize();
    return {thumbCenter.x == middle ? size.width / 2 : thumbCenter.x,
            thumbCenter.y == middle ? size.height / 2 : thumbCenter.y};
}

C2DPoint CImageJoystickGraphics::GetThumbPosition() const
{
    const C2DSize travel = GetTravel();
    // Pixels count downwards, so y is turned over. With a travel of 50 by 50 and both values at
    // 0.25, the mark lies at 13 and 38.
    const C2DPoint mark(Core::SaturateToInt(travel.width * xViewer.GetNormalizedValue() + 0.5),
                        Core::SaturateToInt(travel.height * (1 - yViewer.GetNormalizedValue()) + 0.5));
    // The mark is relative to the margins, and the centre leads from it back to the corner: a mark
    // at 13, a margin of 5 and a centre of 8 give 10.
    return mark + Core::C2DVector(hMargin, vMargin) - ToVector(GetThumbCenter());
}

void CImageJoystickGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    // Recorded at each drawing, so that the next change clears the place really painted, even if a
    // margin or the centre has moved the thumb since.
    shownPosition = GetThumbPosition();
    // The normal size limits the image of whichever state is drawn. DrawPart takes the part in the
    // image's own coordinates: with the thumb at 10, an area that starts at 14 starts at 4 in the
    // image.
    const C2DRectangle area = C2DRectangle::Intersection({shownPosition, GetNormalThumbSize()}, GetDrawArea(region));
    if (!area.IsEmpty())
        thumbs.DrawPart(GetThumbIndex(), surface, GUI::Moved(area, -ToVector(shownPosition)), area.GetOrigin());
}

bool CImageJoystickGraphics::HitTest(const C2DPoint& point)
{
    return thumbs.HitTest(GetThumbIndex(), point - ToVector(GetThumbPosition()));
}

void CImageJoystickGraphics::SetMargin(int& margin, int pixels)
{
    if (SetAndRedraw(margin, pixels))
        marginChanged.Notify();
}

void CImageJoystickGraphics::OnValueChanged()
{
    // The old place must be requested before shownPosition is overwritten, or the thumb would
    // remain there.
    RequestRedraw({shownPosition, GetNormalThumbSize()});
    shownPosition = GetThumbPosition();
    RequestRedraw({shownPosition, GetNormalThumbSize()});
}

} // namespace Nuvrel::DataModel::GUIWidgets
