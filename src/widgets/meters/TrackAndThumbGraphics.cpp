#include "widgets/meters/TrackAndThumbGraphics.h"

#include "gui/Geometry.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

using Core::C2DPoint;
using Core::C2DSize;
using GUI::ToVector;
using Layout::Axis;
using Layout::CLengths;
using Layout::Length;

namespace
{

C2DPoint ResolveCenter(const C2DPoint& center, const C2DSize& size)
{
    return {center.x == CTrackAndThumbGraphics::middle ? (size.width - 1) / 2 : center.x,
            center.y == CTrackAndThumbGraphics::middle ? (size.height - 1) / 2 : center.y};
}

Length PositivePart(Length length)
{
    return std::max<Length>(length, 0);
}

void DrawAt(Graphics::I2DDrawer& drawer, const C2DPoint& origin, Graphics::IDrawSurface& surface,
            const Graphics::ISimple2DRegion* region)
{
    surface.OffsetOrigin(ToVector(origin));
    drawer.Draw(surface, region);
    surface.OffsetOrigin(-ToVector(origin));
}

} // namespace

CTrackAndThumbGraphics::CTrackAndThumbGraphics(const Controls::IParamViewer& viewer, int frameCount)
    : viewer(viewer), track(frameCount),
      positionSubscription(viewer.GetPositionChangedEventProvider().Subscribe([this] { OnValueChanged(); })),
      reverseSubscription(viewer.GetReverseChangedEventProvider().Subscribe([this] { OnValueChanged(); }))
{
    thumb.GetCatalog().SetCount(frameCount);
    OnValueChanged();
}

C2DPoint CTrackAndThumbGraphics::GetTrackCenter() const
{
    return ResolveCenter(trackCenter, track.GetSize());
}

C2DPoint CTrackAndThumbGraphics::GetThumbCenter() const
{
    return ResolveCenter(thumbCenter, thumb.GetSize());
}

C2DPoint CTrackAndThumbGraphics::GetTrackOrigin() const
{
    const Axis along = track.GetAxis();
    const Axis across = track.GetCrossAxis();
    const CLengths center(GetThumbCenter());

    CLengths origin;
    origin[along] = PositivePart(center[along] - track.GetLeadingMargin());
    origin[across] = PositivePart(center[across] - CLengths(GetTrackCenter())[across]);
    return origin.ToPoint();
}

C2DPoint CTrackAndThumbGraphics::GetThumbPosition() const
{
    const Axis along = track.GetAxis();
    const Axis across = track.GetCrossAxis();
    const CLengths center(GetThumbCenter());
    const float share = track.IsHorizontal() ? track.GetFraction() : 1 - track.GetFraction();
    const int travel = Core::SaturateToInt((static_cast<float>(track.GetVariableLength()) - 1) * share + 0.5f);

    CLengths position;
    position[along] = CLengths(GetTrackOrigin())[along] + track.GetLeadingMargin() + travel - center[along];
    position[across] = PositivePart(CLengths(GetTrackCenter())[across] - center[across]);
    return position.ToPoint();
}

C2DSize CTrackAndThumbGraphics::GetNeededSize() const
{
    const Axis across = track.GetCrossAxis();
    const Length trackLine = CLengths(GetTrackCenter())[across];
    const Length thumbLine = CLengths(GetThumbCenter())[across];

    CLengths size(track.GetSize());
    size[track.GetAxis()] += GetOverhang();
    size[across] = std::max(trackLine, thumbLine) +
                   std::max(size[across] - trackLine, CLengths(thumb.GetSize())[across] - thumbLine);
    return size.ToSize();
}

void CTrackAndThumbGraphics::FitToImages()
{
    track.FitToImages();
    thumb.FitToImages();
    SetSize(GetNeededSize());
}

double CTrackAndThumbGraphics::PointToPosition(const C2DPoint& point) const
{
    const int length = track.GetVariableLength();
    if (length <= 0)
        return 0;

    const Length distance = CLengths(point - ToVector(GetTrackOrigin()))[track.GetAxis()] - track.GetLeadingMargin();
    const double share = static_cast<double>(distance) / length;
    return track.IsHorizontal() ? share : 1 - share;
}

bool CTrackAndThumbGraphics::HitTestThumb(const C2DPoint& point)
{
    return thumb.HitTest(point - ToVector(GetThumbPosition()));
}

void CTrackAndThumbGraphics::SetSize(const C2DSize& size)
{
    C2DGraphicsBase::SetSize(size);

    CLengths trackSize(track.GetSize());
    trackSize[track.GetAxis()] = PositivePart(CLengths(size)[track.GetAxis()] - GetOverhang());
    track.SetSize(trackSize.ToSize());
}

void CTrackAndThumbGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    const C2DPoint origin = GetTrackOrigin();
    const Graphics::CSimple2DRegion trackRegion(GUI::Moved(GetDrawArea(region), -ToVector(origin)));
    DrawAt(track, origin, surface, &trackRegion);
    DrawAt(thumb, GetThumbPosition(), surface, nullptr);
}

bool CTrackAndThumbGraphics::HitTest(const C2DPoint& point)
{
    return track.HitTest(point - ToVector(GetTrackOrigin())) || HitTestThumb(point);
}

bool CTrackAndThumbGraphics::IsTransparent() const
{
    // The pictures are never stretched, so whatever room there is beyond them stays unpainted.
    const C2DSize pictures = track.GetMaxImageSize();
    const bool covered = GetSize().width <= pictures.width && GetSize().height <= pictures.height;
    return track.IsTransparent() || GetNeededSize() != track.GetSize() || !covered;
}

void CTrackAndThumbGraphics::ShowFrame(int index)
{
    track.SetFrame(index);
    thumb.SetIndex(index);
    RedrawThumb();
    RedrawTrack();
}

void CTrackAndThumbGraphics::OnValueChanged()
{
    RedrawThumb();
    track.SetFraction(static_cast<float>(viewer.GetNormalizedValue()));
    track.SetReversed(viewer.IsReverse());
    RedrawThumb();
    RedrawTrack();
}

Length CTrackAndThumbGraphics::GetOverhang() const
{
    const Length thumbLength = CLengths(thumb.GetSize())[track.GetAxis()];
    if (thumbLength == 0)
        return 0;

    const Length center = CLengths(GetThumbCenter())[track.GetAxis()];
    return PositivePart(center - track.GetLeadingMargin()) +
           PositivePart(thumbLength - center - 1 - track.GetTrailingMargin());
}

} // namespace Nuvrel::DataModel::GUIWidgets
