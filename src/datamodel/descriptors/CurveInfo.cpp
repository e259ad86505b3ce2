#include "datamodel/descriptors/CurveInfo.h"

namespace Nuvrel::DataModel::Objects
{
CCurveInfo::CCurveInfo(const char* name, const char* comment) : TBaseFunctionInfo(name, comment) {}

CCurveInfo::CCurveInfo(const char* name, const char* comment, const IConstParamInfo& x, const IConstParamInfo& y,
                       const Math::IFunction* defaultCurve)
    : TBaseFunctionInfo(name, comment, {x, y}, defaultCurve)
{
}

CCurveInfo::CCurveInfo(const IConstCurveInfo& source) : CCurveInfo()
{
    CopyFrom(source);
}

CCurveInfo& CCurveInfo::operator=(const IConstCurveInfo& source)
{
    CopyFrom(source);
    return *this;
}

void CCurveInfo::CopyFrom(const IConstCurveInfo& source)
{
    CopyFields(source, {source.GetXInfo(), source.GetYInfo()}, source.GetDefaultCurve());
}
} // namespace Nuvrel::DataModel::Objects
