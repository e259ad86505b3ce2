#pragma once

#include "graphics/drawers/MultiImageDrawer.h"
#include "widgets/controls/ParamViewer.h"
#include "widgets/meters/MultiBitmapLinearDrawer.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A bar that is filled up to the position of a parameter, with a thumb riding on the end of the filling.
///
/// Its size takes in the room that the thumb needs beyond the track. Set the orientation, the margins, the centres and
/// the pictures first, and then call FitToImages.
class CTrackAndThumbGraphics : public Graphics::C2DGraphicsBase
{
public:
    /// Stands for the middle of the picture in either coordinate of a centre, as both do at first.
    static constexpr int middle = -1;

    CMultiBitmapLinearDrawer& GetTrack() { return track; }
    Graphics::CMultiImageDrawer& GetThumb() { return thumb; }

    /// A point of the track's pictures on the line that the thumb travels along.
    void SetTrackCenter(const Core::C2DPoint& center) { trackCenter = center; }
    Core::C2DPoint GetTrackCenter() const;

    /// The point of the thumb's pictures that is put on that line.
    void SetThumbCenter(const Core::C2DPoint& center) { thumbCenter = center; }
    Core::C2DPoint GetThumbCenter() const;

    /// The top left corners.
    Core::C2DPoint GetTrackOrigin() const;
    Core::C2DPoint GetThumbPosition() const;

    /// What holds the track at its present size, and the thumb at either end of it.
    Core::C2DSize GetNeededSize() const;

    /// Fits the track and the thumb to their pictures, and takes the needed size.
    void FitToImages();

    /// The position that a click on the point stands for, not clamped; 0 if the margins leave no track.
    double PointToPosition(const Core::C2DPoint& point) const;

    bool HitTestThumb(const Core::C2DPoint& point);

    /// The track takes up the difference in length, and keeps its thickness.
    void SetSize(const Core::C2DSize& size) override;
    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override;
    bool IsTransparent() const override;

protected:
    /// The viewer must outlive the graphics. Each of the three catalogs gets that many frames.
    CTrackAndThumbGraphics(const Controls::IParamViewer& viewer, int frameCount);

    void ShowFrame(int index);

private:
    void OnValueChanged();
    void RedrawThumb() { RequestRedraw({GetThumbPosition(), thumb.GetSize()}); }
    void RedrawTrack() { RequestRedraw({GetTrackOrigin(), track.GetSize()}); }

    /// How much further than the track the thumb reaches, at both ends together.
    Layout::Length GetOverhang() const;

    const Controls::IParamViewer& viewer;
    CMultiBitmapLinearDrawer track;
    Graphics::CMultiImageDrawer thumb;
    Core::C2DPoint trackCenter{middle, middle};
    Core::C2DPoint thumbCenter{middle, middle};
    Core::CCallbackHelper positionSubscription;
    Core::CCallbackHelper reverseSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
