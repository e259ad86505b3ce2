#pragma once

#include "datamodel/descriptors/BaseFunctionInfo.h"
#include "math/functions/ConstantFunction.h"

namespace Nuvrel::DataModel::Objects
{
/// Describes a curve y = f(x). Name and comment may be null.
class IConstCurveInfo : public virtual IConstObjectInfo
{
public:
    virtual const IConstParamInfo& GetXInfo() const = 0;
    virtual const IConstParamInfo& GetYInfo() const = 0;

    /// Valid until the descriptor next changes.
    virtual const Math::IFunction& GetDefaultCurve() const = 0;
};

/// The descriptor of a curve. Without a default curve of its own, its default is flat, at the default of the y axis.
class CCurveInfo final : public TBaseFunctionInfo<Math::IFunction, Math::CConstantFunction, 2>,
                         public virtual IConstCurveInfo
{
public:
    /// With default descriptors for axes.
    CCurveInfo() : CCurveInfo("", "") {}
    CCurveInfo(const char* name, const char* comment);

    /// Copies the axes and the default curve.
    CCurveInfo(const char* name, const char* comment, const IConstParamInfo& x, const IConstParamInfo& y,
               const Math::IFunction* defaultCurve = nullptr);

    /// Like `CopyFrom`.
    explicit CCurveInfo(const IConstCurveInfo& source);

    /// Unlike `CopyFrom`, leaves a flat default following the y axis.
    CCurveInfo(const CCurveInfo& other) = default;

    CCurveInfo& operator=(const IConstCurveInfo& source);
    CCurveInfo& operator=(const CCurveInfo& other) { return *this = static_cast<const IConstCurveInfo&>(other); }

    const IConstParamInfo& GetXInfo() const override { return GetAxis(0); }
    const IConstParamInfo& GetYInfo() const override { return GetAxis(1); }
    const Math::IFunction& GetDefaultCurve() const override { return GetDefaultFunction(); }

    /// The axes, for editing. Their changes fire the event of this descriptor too.
    CParamInfo& GetXInfo() { return GetAxis(0); }
    CParamInfo& GetYInfo() { return GetAxis(1); }

    /// Keeps a clone.
    void SetDefaultCurve(const Math::IFunction& curve) { SetDefaultFunction(curve); }

    /// Takes over every field, then notifies once. The source's present default becomes this one's own default curve.
    void CopyFrom(const IConstCurveInfo& source);
};
} // namespace Nuvrel::DataModel::Objects
