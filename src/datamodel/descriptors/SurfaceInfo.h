#pragma once

#include "datamodel/descriptors/BaseFunctionInfo.h"
#include "math/functions/ConstantBinaryFunction.h"

namespace Nuvrel::DataModel::Objects
{
/// Describes a surface z = f(x, y). Name and comment may be null.
class IConstSurfaceInfo : public virtual IConstObjectInfo
{
public:
    virtual const IConstParamInfo& GetXInfo() const = 0;
    virtual const IConstParamInfo& GetYInfo() const = 0;
    virtual const IConstParamInfo& GetZInfo() const = 0;

    /// Valid until the descriptor next changes.
    virtual const Math::IBinaryFunction& GetDefaultSurface() const = 0;
};

/// The descriptor of a surface: a `CCurveInfo` with a third axis, whose default is the height of the flat default.
class CSurfaceInfo final : public TBaseFunctionInfo<Math::IBinaryFunction, Math::CConstantBinaryFunction, 3>,
                           public virtual IConstSurfaceInfo
{
public:
    CSurfaceInfo() : CSurfaceInfo("", "") {}
    CSurfaceInfo(const char* name, const char* comment);
    CSurfaceInfo(const char* name, const char* comment, const IConstParamInfo& x, const IConstParamInfo& y,
                 const IConstParamInfo& z, const Math::IBinaryFunction* defaultSurface = nullptr);
    explicit CSurfaceInfo(const IConstSurfaceInfo& source);
    CSurfaceInfo(const CSurfaceInfo& other) = default;
    CSurfaceInfo& operator=(const IConstSurfaceInfo& source);
    CSurfaceInfo& operator=(const CSurfaceInfo& other) { return *this = static_cast<const IConstSurfaceInfo&>(other); }

    const IConstParamInfo& GetXInfo() const override { return GetAxis(0); }
    const IConstParamInfo& GetYInfo() const override { return GetAxis(1); }
    const IConstParamInfo& GetZInfo() const override { return GetAxis(2); }
    const Math::IBinaryFunction& GetDefaultSurface() const override { return GetDefaultFunction(); }

    /// The axes, for editing. Their changes fire the event of this descriptor too.
    CParamInfo& GetXInfo() { return GetAxis(0); }
    CParamInfo& GetYInfo() { return GetAxis(1); }
    CParamInfo& GetZInfo() { return GetAxis(2); }

    /// Keeps a clone.
    void SetDefaultSurface(const Math::IBinaryFunction& surface) { SetDefaultFunction(surface); }

    /// Takes over every field, the default surface included, then notifies once.
    void CopyFrom(const IConstSurfaceInfo& source);
};
} // namespace Nuvrel::DataModel::Objects
