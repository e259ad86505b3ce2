#pragma once

#include "datamodel/descriptors/ParamInfo.h"
#include "datamodel/links/Reverse.h"
#include "datamodel/mapping/ResponseCurve.h"

#include <span>

namespace Nuvrel::DataModel::Controls
{

/// The positions count of an axis without steps.
inline constexpr int continuousPositions = -1;

/// Limits a position to 0..1. NaN, which a logarithmic axis makes of a negative value, gives 0.
constexpr double ClampPosition(double position)
{
    return position > 0 ? (position < 1 ? position : 1) : 0;
}

/// One axis of a widget: the mapping between the values of a parameter and positions from 0 to 1. GUI thread only.
///
/// On its way to a position a value is normalised (logarithmically, by the descriptor's mapper, or linearly), bent by
/// the response curve, reversed, snapped to the steps, and zoomed. Setters fire the changed event when they change
/// something.
class IParamViewerConfig : public virtual IReverse
{
public:
    virtual const Objects::IConstParamInfo& GetParamInfo() const = 0;

    /// The functions must outlive the axis. Both setters always notify.
    virtual void SetResponseCurves(const Math::IFunction& positionToValue, const Math::IFunction& valueToPosition) = 0;
    virtual void SetResponseCurve(Objects::EParamValueCurve curve) = 0;

    /// Normalises by ratios; holds over the descriptor's mapper. With a minimum of 0 every value lies at 0.
    virtual void SetLogScale(bool enable) = 0;

    /// Whether the descriptor's own mapper normalises the values, as it does at first.
    virtual void SetUseParameterCurve(bool enable) = 0;

    /// The magnification, never below 1.
    virtual void SetZoom(double zoom) = 0;
    virtual double GetZoom() const = 0;

    /// The position that stays in its place when the zoom changes.
    virtual void SetOffset(double offset) = 0;
    virtual double GetOffset() const = 0;

    /// Subdivides the steps as the zoom grows: by its whole part, or with a base above 1 by the highest power of the
    /// base that it reaches. A maximum of -1 sets no limit to that factor.
    virtual void EnablePositionsZoom(bool enable) = 0;
    virtual bool IsPositionsZoomEnabled() const = 0;
    virtual void SetPositionsZoomBaseFactor(int base) = 0;
    virtual void SetMaxPositionsZoom(int factor) = 0;

    /// The number of distinct positions, or `continuousPositions`. A parameter that moves in steps has no more
    /// positions than values, and binding one lowers the count to that for good.
    virtual void SetPositionsCount(int count) = 0;
    virtual int GetPositionsCount() const = 0;

    /// The count on the whole axis once the positions zoom has subdivided it, or `continuousPositions`.
    virtual int GetEffectivePositionsCount() const = 0;

    /// How many of those lie in view, or `continuousPositions`.
    virtual double GetVisiblePositionsCount() const = 0;

    /// Goes back to one position for each value of the parameter.
    virtual void ResetPositionsCount() = 0;

    virtual double GetDefaultPosition(bool clamp) const = 0;

    /// Where the two ends of the range lie, the lower position first.
    virtual double GetRangeStartPosition(bool clamp) const = 0;
    virtual double GetRangeEndPosition(bool clamp) const = 0;

    /// Without `clamp` the result can be anything, infinity and NaN included.
    virtual double ValueToPosition(double value, bool clamp) const = 0;

    /// Rounded by the type of the parameter, but not limited to its range.
    virtual double PositionToValue(double position) const = 0;

    /// ValueToPosition of each of many values, in place: the same results, for much less than a call for each.
    virtual void ValuesToPositions(std::span<double> values, bool clamp) const = 0;

    /// Whether ValueToPosition without `clamp` keeps the order of all the values that it maps to numbers, or
    /// reverses it, and maps to NaN nothing but NaN and the infinities. Of many values the least and the greatest
    /// then lie at the two extreme positions, which spares a caller that needs only those the mapping of the rest.
    virtual bool IsMonotone() const = 0;

    /// Fired after every change, and after the more particular events below.
    virtual Core::IEventProvider& GetChangedEventProvider() const = 0;
    virtual Core::IEventProvider& GetZoomChangedEventProvider() const = 0;
    virtual Core::IEventProvider& GetOffsetChangedEventProvider() const = 0;

    /// Fired last when the axis has been given another descriptor.
    virtual Core::IEventProvider& GetParamInfoChangedEventProvider() const = 0;
};

/// An axis that follows a descriptor. A mapping costs at most one logarithm or power.
class CParamViewerConfig : public virtual IParamViewerConfig
{
public:
    explicit CParamViewerConfig(const Objects::IConstParamInfo& descriptor);

    /// The descriptor must live for as long as the axis is used with it.
    void SetParamInfo(const Objects::IConstParamInfo& descriptor);

    void SetReverse(bool enable) override;
    bool IsReverse() const override { return reverse; }
    Core::IEventProvider& GetReverseChangedEventProvider() const override { return reverseChanged; }

    const Objects::IConstParamInfo& GetParamInfo() const override { return *info; }
    void SetResponseCurves(const Math::IFunction& positionToValue, const Math::IFunction& valueToPosition) override;
    void SetResponseCurve(Objects::EParamValueCurve curve) override;
    void SetLogScale(bool enable) override;
    void SetUseParameterCurve(bool enable) override;
    void SetZoom(double newZoom) override;
    double GetZoom() const override { return zoom; }
    void SetOffset(double newOffset) override;
    double GetOffset() const override { return offset; }
    void EnablePositionsZoom(bool enable) override;
    bool IsPositionsZoomEnabled() const override { return positionsZoomEnabled; }
    void SetPositionsZoomBaseFactor(int base) override;
    void SetMaxPositionsZoom(int factor) override;
    void SetPositionsCount(int count) override;
    int GetPositionsCount() const override { return positionsCount; }
    int GetEffectivePositionsCount() const override;
    double GetVisiblePositionsCount() const override;
    void ResetPositionsCount() override;
    double GetDefaultPosition(bool clamp) const override;
    double GetRangeStartPosition(bool clamp) const override;
    double GetRangeEndPosition(bool clamp) const override;
    double ValueToPosition(double value, bool clamp) const override;
    double PositionToValue(double position) const override;

    /// ValueToPosition and PositionToValue of each of many numbers, in place: the same results, for less than half
    /// the cost of single calls, as what does not depend on the number is worked out once.
    void ValuesToPositions(std::span<double> values, bool clamp) const override;
    void PositionsToValues(std::span<double> positions) const;

    bool IsMonotone() const override;

    Core::IEventProvider& GetChangedEventProvider() const override { return changed; }
    Core::IEventProvider& GetZoomChangedEventProvider() const override { return zoomChanged; }
    Core::IEventProvider& GetOffsetChangedEventProvider() const override { return offsetChanged; }
    Core::IEventProvider& GetParamInfoChangedEventProvider() const override { return paramInfoChanged; }

protected:
    /// `SetPositionsCount` without the event.
    virtual void StorePositionsCount(int count);

private:
    static constexpr int unlimitedZoom = -1;

    /// What the mappings need of the descriptor, worked out when that changes.
    struct CRange
    {
        double minimum = 0;
        double maximum = 0;
        double inverseSpan = 0;
        double ratio = 1;
        double inverseLogRatio = 0;
    };

    /// What a mapping takes from the settings and the descriptor, whatever the number.
    struct CMapping
    {
        bool continuous = true;
        int steps = 0;                                        ///< Between the effective positions.
        const Objects::IParamPositionMapper* curve = nullptr; ///< The descriptor's, when it is used.
    };

    template <class Setting>
    void Change(Setting& setting, Setting value);

    CMapping GetMapping() const;
    double MapValueToPosition(double value, bool clamp, const CMapping& mapping) const;
    double MapPositionToValue(double position, const CMapping& mapping, Objects::EParamType type) const;

    void OnParamInfoChanged();
    void UpdateZoomTerms();
    int GetNaturalPositionsCount() const;
    double GetPositionsZoomFactor() const;
    double NormalizeValue(double value, const CMapping& mapping) const;
    double DenormalizeValue(double normalized, const CMapping& mapping) const;
    void NormalizeValues(std::span<double> values, const CMapping& mapping) const;
    void DenormalizeValues(std::span<double> normalized, const CMapping& mapping) const;
    static double SnapToSteps(double position, const CMapping& mapping);

    const Objects::IConstParamInfo* info = nullptr;
    CRange range;
    Objects::CResponseCurveFunctions response;
    bool reverse = false;
    bool logScale = false;
    bool useParameterCurve = true;

    int positionsCount = continuousPositions;
    bool positionsZoomEnabled = false;
    int positionsZoomBase = 1;
    int maxPositionsZoom = unlimitedZoom;

    double zoom = 1;
    double offset = 0;
    double zoomTerm = 0;
    double inverseZoom = 1;
    double positionsZoomFactor = 1;

    mutable Core::CEventProvider changed;
    mutable Core::CEventProvider reverseChanged;
    mutable Core::CEventProvider zoomChanged;
    mutable Core::CEventProvider offsetChanged;
    mutable Core::CEventProvider paramInfoChanged;
    Core::CCallbackHelper infoSubscription;
};

} // namespace Nuvrel::DataModel::Controls
