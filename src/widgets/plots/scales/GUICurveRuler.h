#pragma once

#include "widgets/controls/CurveViewer.h"
#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/scales/GUIRulerGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A ruler over one axis of a curve, to stand beside its graph. New values of the curve do not repaint it.
class CGUICurveRuler : public CPlotWidget
{
public:
    Controls::CCurveViewer& GetViewer() { return viewer; }
    CGUIRulerGraphics& GetGraphics() final { return graphics; }

protected:
    enum class EAxis
    {
        X,
        Y
    };

    CGUICurveRuler(const Objects::IConstCaptureCurve& curve, EAxis axis)
        : viewer(curve), graphics(axis == EAxis::X ? viewer.GetXConfig() : viewer.GetYConfig())
    {
        graphics.SetVertical(axis == EAxis::Y);
        ConnectGraphics();
    }

private:
    Controls::CCurveViewer viewer;
    CGUIRulerGraphics graphics;
};

/// The horizontal ruler of a curve's x axis.
class CGUIXCurveRuler : public CGUICurveRuler
{
public:
    explicit CGUIXCurveRuler(const Objects::IConstCaptureCurve& curve) : CGUICurveRuler(curve, EAxis::X) {}
};

/// The vertical ruler of a curve's y axis.
class CGUIYCurveRuler : public CGUICurveRuler
{
public:
    explicit CGUIYCurveRuler(const Objects::IConstCaptureCurve& curve) : CGUICurveRuler(curve, EAxis::Y) {}
};

} // namespace Nuvrel::DataModel::GUIWidgets
