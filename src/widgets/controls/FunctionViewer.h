#pragma once

#include "foundation/values/Update.h"
#include "widgets/controls/CaptureRelay.h"
#include "widgets/controls/ParamViewerConfig.h"

#include <vector>

namespace Nuvrel::DataModel::Controls
{

/// What a plot watches of a curve or a surface. It is captured when the object is. GUI thread only.
class IFunctionViewer : public virtual Core::IConstCapture
{
public:
    virtual const IParamViewerConfig& GetXConfig() const = 0;
    virtual IParamViewerConfig& GetXConfig() = 0;
    virtual const IParamViewerConfig& GetYConfig() const = 0;
    virtual IParamViewerConfig& GetYConfig() = 0;

    /// Resets the count of every axis.
    virtual void ResetPositionsCounts() = 0;

    /// Fired after any change: of the value, of an axis or of the binding.
    virtual Core::IEventProvider& GetChangedEventProvider() const = 0;

    /// Fired before that when an axis has changed, and first of all when it was its zoom.
    virtual Core::IEventProvider& GetAxesChangedEventProvider() const = 0;
    virtual Core::IEventProvider& GetZoomChangedEventProvider() const = 0;
};

/// The first two axes and the events of a curve or surface viewer.
class CBaseFunctionViewer : public CCaptureRelay, public virtual IFunctionViewer, public virtual Core::IUpdate
{
public:
    const IParamViewerConfig& GetXConfig() const override { return xConfig; }
    IParamViewerConfig& GetXConfig() override { return xConfig; }
    const IParamViewerConfig& GetYConfig() const override { return yConfig; }
    IParamViewerConfig& GetYConfig() override { return yConfig; }
    void ResetPositionsCounts() override;
    Core::IEventProvider& GetChangedEventProvider() const override { return changed; }
    Core::IEventProvider& GetAxesChangedEventProvider() const override { return axesChanged; }
    Core::IEventProvider& GetZoomChangedEventProvider() const override { return zoomChanged; }
    void Update() override { changed.Notify(); }

protected:
    CBaseFunctionViewer(const Objects::IConstParamInfo& xInfo, const Objects::IConstParamInfo& yInfo);

    void WatchAxis(const IParamViewerConfig& axis);
    void OnAxesChanged();

    /// Follows the events of a curve or surface, and gives its first two descriptors to the axes.
    template <class Object>
    void Follow(const Object& object)
    {
        RelayCapture(object);
        valueSubscription = object.GetValueChangedEventProvider().Subscribe([this] { Update(); });
        xConfig.SetParamInfo(object.GetInfo().GetXInfo());
        yConfig.SetParamInfo(object.GetInfo().GetYInfo());
    }

    CParamViewerConfig xConfig;
    CParamViewerConfig yConfig;

private:
    mutable Core::CEventProvider changed;
    mutable Core::CEventProvider axesChanged;
    mutable Core::CEventProvider zoomChanged;
    std::vector<Core::CCallbackHelper> axisSubscriptions;
    Core::CCallbackHelper valueSubscription;
};

} // namespace Nuvrel::DataModel::Controls
