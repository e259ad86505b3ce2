#pragma once

#include "foundation/values/Enable.h"
#include "widgets/controls/GestureCapture.h"
#include "widgets/controls/ParamViewer.h"

namespace Nuvrel::DataModel::Controls
{

/// A viewer that also writes its parameter. While disabled it writes nothing; capture and fine mode still work.
class IParamControl : public virtual IParamViewer, public virtual Core::ICapture, public virtual Core::IEnable
{
public:
    Objects::ICaptureParam& GetParam() const override = 0;

    /// Writes the value at a position, which is clamped first.
    virtual void SetNormalizedValue(double position) = 0;
    virtual void ResetToDefault() = 0;

    /// Makes `GetParamCapture` show the parameter as held, without touching the parameter itself.
    virtual void BeginParamCapture() = 0;
    virtual void EndParamCapture() = 0;

    /// Divides each step by the fine factor. Stays off where the parameter has no values between the steps.
    virtual void SetFineMode(bool enable) = 0;
    virtual bool IsFineMode() const = 0;

    /// At least 1, and 10 at first.
    virtual void SetFineFactor(int factor) = 0;
    virtual int GetFineFactor() const = 0;

    /// How many steps a page key moves.
    virtual double GetPageFactor() const = 0;
};

/// The binding of every knob, slider, pad, button and list.
class CParamControl : public TGestureCapture<CBaseParamViewer, Objects::ICaptureParam>,
                      public Core::CEnable,
                      public virtual IParamControl,
                      public Core::TIConnect<Objects::ICaptureParam>
{
public:
    explicit CParamControl(Objects::ICaptureParam& initial) : TGestureCapture(initial) {}

    void Connect(Objects::ICaptureParam& newParam) override { BindWritable(newParam); }

    Objects::ICaptureParam& GetParam() const override { return GetBoundObject(); }
    void SetNormalizedValue(double newPosition) override;
    void ResetToDefault() override;
    void BeginParamCapture() override { GetCaptureMirror().BeginCapture(); }
    void EndParamCapture() override { GetCaptureMirror().EndCapture(); }
    void SetFineMode(bool enable) override;
    bool IsFineMode() const override { return fineMode; }
    void SetFineFactor(int factor) override;
    int GetFineFactor() const override { return fineFactor; }
    double GetPageFactor() const override { return pageFactor; }

private:
    static constexpr double pageFactor = 5;

    int fineFactor = 10;
    bool fineMode = false;
    int coarseCount = continuousPositions; // What fine mode took over, given back when it ends.
};

} // namespace Nuvrel::DataModel::Controls
