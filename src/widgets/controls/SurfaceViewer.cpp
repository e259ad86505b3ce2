#include "widgets/controls/SurfaceViewer.h"

namespace Nuvrel::DataModel::Controls
{

CSurfaceViewer::CSurfaceViewer(const Objects::IConstCaptureSurface& initial)
    : CBaseFunctionViewer(initial.GetInfo().GetXInfo(), initial.GetInfo().GetYInfo()),
      zConfig(initial.GetInfo().GetZInfo())
{
    WatchAxis(zConfig);
    Connect(initial);
}

void CSurfaceViewer::Connect(const Objects::IConstCaptureSurface& newSurface)
{
    surface = &newSurface;
    Follow(newSurface);
    zConfig.SetParamInfo(newSurface.GetInfo().GetZInfo());
}

double CSurfaceViewer::GetNormalizedValue(double x, double y, bool clamp) const
{
    const double z = surface->GetValue().GetValue(xConfig.PositionToValue(x), yConfig.PositionToValue(y));
    return zConfig.ValueToPosition(z, clamp);
}

void CSurfaceViewer::ResetPositionsCounts()
{
    CBaseFunctionViewer::ResetPositionsCounts();
    zConfig.ResetPositionsCount();
}

} // namespace Nuvrel::DataModel::Controls
