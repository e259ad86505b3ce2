#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/events/Connect.h"
#include "widgets/controls/FunctionViewer.h"

#include <span>

namespace Nuvrel::DataModel::Controls
{

/// Presents a curve in positions from 0 to 1. The plot decides where it is sampled; nothing is cached.
class ICurveViewer : public virtual IFunctionViewer
{
public:
    /// Whether the plot swaps its axes, so that the values run horizontally. A change counts as one of the axes.
    virtual void SetVertical(bool enable) = 0;
    virtual bool IsVertical() const = 0;

    virtual const Objects::IConstCaptureCurve& GetCurve() const = 0;

    /// The position on the y axis of the curve at a position on the x axis.
    virtual double GetNormalizedValue(double x, bool clamp) const = 0;

    /// The same for each of many positions on the x axis, in place, which costs much less than a call for each.
    virtual void GetNormalizedValues(std::span<double> positions, bool clamp) const = 0;

    /// The values of the curve itself at many positions on the x axis, in place: what the y axis maps to the
    /// positions that GetNormalizedValues gives.
    virtual void GetValues(std::span<double> positions) const = 0;
};

/// The binding of a plot to a curve, which must live for as long as the viewer is used with it.
class CCurveViewer : public CBaseFunctionViewer,
                     public virtual ICurveViewer,
                     public Core::TIConnect<const Objects::IConstCaptureCurve>
{
public:
    explicit CCurveViewer(const Objects::IConstCaptureCurve& initial);

    void Connect(const Objects::IConstCaptureCurve& newCurve) final;

    void SetVertical(bool enable) override;
    bool IsVertical() const override { return vertical; }
    const Objects::IConstCaptureCurve& GetCurve() const override { return *curve; }
    double GetNormalizedValue(double x, bool clamp) const override;
    void GetNormalizedValues(std::span<double> positions, bool clamp) const override;
    void GetValues(std::span<double> positions) const override;

private:
    const Objects::IConstCaptureCurve* curve = nullptr;
    bool vertical = false;
};

} // namespace Nuvrel::DataModel::Controls
