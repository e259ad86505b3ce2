#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/events/Connect.h"
#include "widgets/controls/FunctionViewer.h"

namespace Nuvrel::DataModel::Controls
{

/// Presents a surface in positions from 0 to 1. The plot decides where it is sampled; nothing is cached.
class ISurfaceViewer : public virtual IFunctionViewer
{
public:
    virtual const IParamViewerConfig& GetZConfig() const = 0;
    virtual IParamViewerConfig& GetZConfig() = 0;

    virtual const Objects::IConstCaptureSurface& GetSurface() const = 0;

    /// The position on the z axis of the surface at positions on the other two.
    virtual double GetNormalizedValue(double x, double y, bool clamp) const = 0;
};

/// The binding of a plot to a surface, which must live for as long as the viewer is used with it.
class CSurfaceViewer : public CBaseFunctionViewer,
                       public virtual ISurfaceViewer,
                       public Core::TIConnect<const Objects::IConstCaptureSurface>
{
public:
    explicit CSurfaceViewer(const Objects::IConstCaptureSurface& initial);

    void Connect(const Objects::IConstCaptureSurface& newSurface) final;

    const IParamViewerConfig& GetZConfig() const override { return zConfig; }
    IParamViewerConfig& GetZConfig() override { return zConfig; }
    const Objects::IConstCaptureSurface& GetSurface() const override { return *surface; }
    double GetNormalizedValue(double x, double y, bool clamp) const override;
    void ResetPositionsCounts() override;

private:
    const Objects::IConstCaptureSurface* surface = nullptr;
    CParamViewerConfig zConfig;
};

} // namespace Nuvrel::DataModel::Controls
