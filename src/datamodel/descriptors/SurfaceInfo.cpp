/*
 * Hands the three axes and the default surface to the shared base, in the order x, y, z that the
 * getters read back as 0, 1 and 2.
 */
#include "datamodel/descriptors/SurfaceInfo.h"

namespace Nuvrel::DataModel::Objects
{
CSurfaceInfo::CSurfaceInfo(const char* name, const char* comment) : TBaseFunctionInfo(name, comment) {}

CSurfaceInfo::CSurfaceInfo(const char* name, const char* comment, const IConstParamInfo& x, const IConstParamInfo& y,
                           const IConstParamInfo& z, const Math::IBinaryFunction* defaultSurface)
    : TBaseFunctionInfo(name, comment, {x, y, z}, defaultSurface)
{
}

// Delegating first gives CopyFrom a complete default descriptor to write into.
CSurfaceInfo::CSurfaceInfo(const IConstSurfaceInfo& source) : CSurfaceInfo()
{
    CopyFrom(source);
}

CSurfaceInfo& CSurfaceInfo::operator=(const IConstSurfaceInfo& source)
{
    CopyFrom(source);
    return *this;
}

void CSurfaceInfo::CopyFrom(const IConstSurfaceInfo& source)
{
    CopyFields(source, {source.GetXInfo(), source.GetYInfo(), source.GetZInfo()}, source.GetDefaultSurface());
}
} // namespace Nuvrel::DataModel::Objects
