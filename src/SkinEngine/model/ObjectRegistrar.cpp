#include "SkinEngine/model/ObjectRegistrar.h"

#include "datamodel/capture/CaptureParam.h"
#include "datamodel/wrappers/CaptureValueWrapper.h"

#include <limits>

namespace Nuvrel::AppEngine
{
using namespace DataModel::Objects;

namespace
{
/// A number of a parameter's descriptor that can be a parameter of its own.
struct CDerivedParam
{
    UsageMask usage;
    const char* idSuffix;
    const char* nameSuffix;
    double (IConstParamInfo::*get)() const;
    void (IParamInfo::*set)(double);
};

constexpr CDerivedParam DerivedParams[] = {
    {Usage::Default, IdSuffix::Default, " Default", &IConstParamInfo::GetDefault, &IParamInfo::SetDefault},
    {Usage::Min, IdSuffix::Min, " Min", &IConstParamInfo::GetMin, &IParamInfo::SetMin},
    {Usage::Max, IdSuffix::Max, " Max", &IConstParamInfo::GetMax, &IParamInfo::SetMax}};

CParamInfo Describe(const CDerivedParam& derived, const IConstParamInfo& source)
{
    CParamInfo info(source);
    info.SetName((Core::CCharString(source.GetName()) + derived.nameSuffix).GetCString());
    info.SetDefault((source.*derived.get)());
    return info;
}

/// A read-only end of the range has a range of nothing but itself.
auto MakeDerivedParam(const CDerivedParam& derived, const IConstParamInfo& source)
{
    CParamInfo info = Describe(derived, source);
    if (derived.usage != Usage::Default)
    {
        info.SetMin(info.GetDefault());
        info.SetMax(info.GetDefault());
    }
    return DataModel::CConstParamWrapper::Create(source, info, derived.get, source.GetInfoChangedEventProvider());
}

/// A writable one has no bounds, or nothing could widen the range.
auto MakeDerivedParam(const CDerivedParam& derived, IParamInfo& source)
{
    CParamInfo info = Describe(derived, source);
    info.SetMin(std::numeric_limits<double>::lowest());
    info.SetMax(std::numeric_limits<double>::max());
    return DataModel::CParamWrapper::Create(source, info, derived.get, derived.set,
                                            source.GetInfoChangedEventProvider());
}
} // namespace

bool CObjectRegistrar::AddCompanions(ICaptureParam& param) const
{
    auto* const editable = dynamic_cast<CCaptureParam*>(&param);
    if (!editable)
        return AddCompanions(std::as_const(param));

    IParamInfo& info = editable->GetInfo();
    return AddDescriptor(info, IdSuffix::Info) && AddDerivedParams<ICaptureParam>(info);
}

bool CObjectRegistrar::AddCompanions(const IConstCaptureParam& param) const
{
    return AddDescriptor(param.GetInfo(), IdSuffix::Info) && AddDerivedParams<IConstCaptureParam>(param.GetInfo());
}

bool CObjectRegistrar::AddCompanions(const IConstCaptureCurve& curve) const
{
    const IConstCurveInfo& info = curve.GetInfo();
    return AddDescriptor(info.GetXInfo(), IdSuffix::XInfo) && AddDescriptor(info.GetYInfo(), IdSuffix::YInfo);
}

bool CObjectRegistrar::AddCompanions(const IConstCaptureSurface& surface) const
{
    const IConstSurfaceInfo& info = surface.GetInfo();
    return AddDescriptor(info.GetXInfo(), IdSuffix::XInfo) && AddDescriptor(info.GetYInfo(), IdSuffix::YInfo) &&
           AddDescriptor(info.GetZInfo(), IdSuffix::ZInfo);
}

bool CObjectRegistrar::AddDescriptor(const IConstParamInfo& info, const char* suffix) const
{
    return !(usage & Usage::Info) || AddRecord(info, suffix);
}

template <class Interface, class Info>
bool CObjectRegistrar::AddDerivedParams(Info& info) const
{
    bool added = true;
    for (const CDerivedParam& derived : DerivedParams)
    {
        if (usage & derived.usage)
            added &= AddRecord<Interface>(model.AddOwnedObject(MakeDerivedParam(derived, info)), derived.idSuffix);
    }
    return added;
}
} // namespace Nuvrel::AppEngine
