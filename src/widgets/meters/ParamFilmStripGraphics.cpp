#include "widgets/meters/ParamFilmStripGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CParamFilmStripGraphics::CParamFilmStripGraphics(Controls::IParamViewer& viewer,
                                                 const Core::IValueChangedEventProvider& state,
                                                 std::function<int()> readState, int stateCount)
    : viewer(viewer), getStripIndex(std::move(readState)),
      positionSubscription(viewer.GetPositionChangedEventProvider().Subscribe([this] { OnUpdate(); })),
      stateSubscription(state.GetValueChangedEventProvider().Subscribe([this] { OnUpdate(); })),
      redrawSubscription(
          drawer.GetRedrawEvents().Subscribe([this](const Core::C2DRectangle& area) { RequestRedraw(area); }))
{
    drawer.GetCatalog().SetCount(stateCount);
    drawer.SetFrameCount(defaultFrameCount);
    OnUpdate();
}

void CParamFilmStripGraphics::SetImage(int index, const Graphics::ISharedImage& image,
                                       const Graphics::ISharedBitmap* mask)
{
    GetCatalog().SetImage(index, image, mask);
}

void CParamFilmStripGraphics::SetAlphaImage(int index, const Graphics::ISharedImage& image,
                                            const Graphics::ISharedBitmap* mask, int alpha)
{
    GetCatalog().SetAlphaImage(index, image, mask, alpha);
}

void CParamFilmStripGraphics::OnUpdate()
{
    drawer.SetFrame(Core::RoundToInt(viewer.GetNormalizedValue() * (drawer.GetFrameCount() - 1)));
    drawer.SetStripIndex(getStripIndex());
}

void CParamFilmStripGraphics::SetSize(const Core::C2DSize& size)
{
    drawer.SetSize(size);
    C2DGraphicsBase::SetSize(size);
}

void CParamFilmStripGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region)
{
    drawer.Draw(surface, region);
}

void CParamFilmStripGraphics::CutStrips(int frameCount)
{
    drawer.SetFrameCount(frameCount);
    viewer.SetPositionsCount(drawer.GetFrameCount());
    OnUpdate();
}

void CParamFilmStripGraphics::TakeFrameSize()
{
    drawer.FitToFrame();
    SetSize(drawer.GetSize());
}

} // namespace Nuvrel::DataModel::GUIWidgets
