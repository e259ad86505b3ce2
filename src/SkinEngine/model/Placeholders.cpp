#include "SkinEngine/model/Placeholders.h"

namespace Nuvrel::AppEngine
{
using namespace DataModel::Objects;

namespace
{
constexpr const char* Unknown = "?";

void Describe(DataModel::IObjectInfo& info, const char* comment)
{
    info.SetName(Unknown);
    info.SetComment(comment);
}
} // namespace

CPlaceholders::CPlaceholders() : string(Unknown)
{
    const CParamInfo unknown(EParamType::Real, 0, 0, 0, Unknown, Unknown);
    for (CParamInfo* const info :
         {&param.GetInfo(), &curve.GetInfo().GetXInfo(), &curve.GetInfo().GetYInfo(), &surface.GetInfo().GetXInfo(),
          &surface.GetInfo().GetYInfo(), &surface.GetInfo().GetZInfo()})
    {
        info->CopyFrom(unknown);
    }

    // Comes after the copying loop, so that no copied descriptor can replace the parameter's
    // message. The axis descriptors get no message of their own.
    Describe(param.GetInfo(), "Parameter not found");
    Describe(curve.GetInfo(), "Curve not found");
    Describe(surface.GetInfo(), "Surface not found");
    Describe(string.GetInfo(), "String not found");
    Describe(action.GetInfo(), "Action not found");
}
} // namespace Nuvrel::AppEngine
