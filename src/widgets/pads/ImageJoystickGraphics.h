#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "graphics/images/ImageCatalog.h"
#include "widgets/buttons/PushableWidgetState.h"
#include "widgets/controls/ParamViewer.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A thumb at the point that two parameters give, y running upwards. Nothing else is drawn, and only the thumb is hit.
class CImageJoystickGraphics : public Graphics::C2DGraphicsBase
{
public:
    /// Stands for the middle of the normal thumb in either coordinate of the centre, as both do at first.
    static constexpr int middle = -1;

    /// All arguments must outlive the graphics.
    CImageJoystickGraphics(const Core::TIConstValue<PushableWidget::EStateValue>& state,
                           const Controls::IParamViewer& x, const Controls::IParamViewer& y);

    /// The thumbs, by the value of the state. Each is drawn at the size of the normal one.
    Graphics::CImageCatalog& GetCatalog() { return thumbs; }
    void SetImage(int index, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask = nullptr);
    void SetAlphaImage(int index, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask, int alpha);
    Core::C2DSize GetNormalThumbSize() const;

    /// How far the thumb's centre stays from the edges.
    void SetHMargin(int pixels) { SetMargin(hMargin, pixels); }
    void SetVMargin(int pixels) { SetMargin(vMargin, pixels); }
    int GetHMargin() const { return hMargin; }
    int GetVMargin() const { return vMargin; }
    Core::IEventProvider& GetMarginEvents() const { return marginChanged; }

    /// The area within the margins; a side is negative if they overlap.
    Core::C2DSize GetTravel() const;

    /// The point of the thumb that marks the two positions.
    void SetThumbCenter(const Core::C2DPoint& center) { SetAndRedraw(thumbCenter, center); }
    Core::C2DPoint GetThumbCenter() const;

    /// The top left corner.
    Core::C2DPoint GetThumbPosition() const;

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override;
    bool IsTransparent() const override { return true; }

private:
    void SetMargin(int& margin, int pixels);
    void OnValueChanged();
    int GetThumbIndex() const { return static_cast<int>(state.GetValue()); }

    const Core::TIConstValue<PushableWidget::EStateValue>& state;
    const Controls::IParamViewer& xViewer;
    const Controls::IParamViewer& yViewer;
    Graphics::CImageCatalog thumbs{PushableWidget::stateCount};
    Core::C2DPoint thumbCenter{middle, middle};
    Core::C2DPoint shownPosition;
    int hMargin = 0;
    int vMargin = 0;
    mutable Core::CEventProvider marginChanged;

    Core::CCallbackHelper xSubscription;
    Core::CCallbackHelper ySubscription;
    Core::CCallbackHelper sizeSubscription;
    Core::CCallbackHelper stateSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
