#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "graphics/images/ImageCatalog.h"
#include "gui/layout/Axis.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A bar that is cut from two pictures of the whole track, one as it looks empty and one as it looks filled.
///
/// It fills from the bottom, or from the left if it is horizontal. The margins are its caps, which change as a whole:
/// the one before with the first bit of filling, the one after with the last.
class CMultiBitmapLinearDrawer : public Graphics::C2DGraphicsBase
{
public:
    /// Both catalogs get that many empty frames.
    explicit CMultiBitmapLinearDrawer(int frameCount = 0) : emptyImages(frameCount), filledImages(frameCount) {}

    /// For the owner to fill: the pictures of the plain and of the selected track, whether or not it is reversed.
    Graphics::CDynamicImageCatalog& GetImages() { return emptyImages; }
    Graphics::CDynamicImageCatalog& GetSelectedImages() { return filledImages; }

    /// What the two parts are drawn from. Reversing exchanges them.
    const Graphics::CImageCatalog& GetFilledCatalog() const { return reversed ? emptyImages : filledImages; }
    const Graphics::CImageCatalog& GetEmptyCatalog() const { return reversed ? filledImages : emptyImages; }

    /// How much is filled, from 0 to 1.
    void SetFraction(float value) { SetAndRedraw(fraction, value); }
    float GetFraction() const { return fraction; }

    void SetFrame(int value) { SetAndRedraw(frame, value); }
    void SetReversed(bool value) { SetAndRedraw(reversed, value); }
    void SetHorizontal(bool value) { SetAndRedraw(horizontal, value); }
    bool IsHorizontal() const { return horizontal; }
    void SetMarginBefore(int pixels) { SetAndRedraw(marginBefore, pixels); }
    void SetMarginAfter(int pixels) { SetAndRedraw(marginAfter, pixels); }

    /// The axis that the bar runs along, and the other one.
    Layout::Axis GetAxis() const { return horizontal ? Layout::Axis::Horizontal : Layout::Axis::Vertical; }
    Layout::Axis GetCrossAxis() const { return horizontal ? Layout::Axis::Vertical : Layout::Axis::Horizontal; }

    /// The margins in the order of the screen: the left or top one, and the right or bottom one.
    int GetLeadingMargin() const { return horizontal ? marginBefore : marginAfter; }
    int GetTrailingMargin() const { return horizontal ? marginAfter : marginBefore; }

    /// The length between the margins; negative if they overlap.
    int GetVariableLength() const;

    Core::C2DSize GetMaxImageSize() const;
    void FitToImages() { SetSize(GetMaxImageSize()); }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

    /// Cuts the two pictures at the fraction of their whole length, without regard to the margins or to reversing.
    bool HitTest(const Core::C2DPoint& point) override;
    bool IsTransparent() const override { return emptyImages.HasAlpha(frame) || filledImages.HasAlpha(frame); }

private:
    int GetFilledLength(int length) const;

    Graphics::CDynamicImageCatalog emptyImages;
    Graphics::CDynamicImageCatalog filledImages;
    float fraction = 0;
    int frame = 0;
    bool reversed = false;
    bool horizontal = false;
    int marginBefore = 0;
    int marginAfter = 0;
};

} // namespace Nuvrel::DataModel::GUIWidgets
