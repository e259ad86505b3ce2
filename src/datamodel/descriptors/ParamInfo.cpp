#include "datamodel/descriptors/ParamInfo.h"

#include "datamodel/text/ParamValueToText.h"

namespace Nuvrel::DataModel::Objects
{
namespace
{
using CConverter = Core::TOwnership<const IParamValueToText>;

CConverter OrPlainNumber(CConverter converter, EParamType type)
{
    if (converter)
    {
        return converter;
    }
    return std::make_unique<CParamValueToText>(IsDiscrete(type) ? "%.0f" : "%.2f");
}
} // namespace

CParamInfo::CParamInfo(EParamType type, double minimum, double maximum, double defaultValue, const char* name,
                       const char* unit, const char* comment, std::unique_ptr<IParamValueToText> converter,
                       std::unique_ptr<IParamPositionMapper> mapper)
    : CBaseObjectInfo(name, comment), linearMapper(type, minimum, maximum), defaultValue(defaultValue), unit(unit),
      valueToText(OrPlainNumber(std::move(converter), type)), customMapper(std::move(mapper))
{
}

CParamInfo::CParamInfo(const IConstParamInfo& source)
    : CParamInfo(source.GetType(), source.GetMin(), source.GetMax(), source.GetDefault(), source.GetName(),
                 source.GetUnit(), source.GetComment(), source.GetValueToText().Clone(),
                 source.GetPositionMapper().Clone())
{
}

CParamInfo& CParamInfo::operator=(const IConstParamInfo& source)
{
    CopyFrom(source);
    return *this;
}

const IParamPositionMapper& CParamInfo::GetPositionMapper() const
{
    return customMapper ? *customMapper : linearMapper;
}

void CParamInfo::SetType(EParamType type)
{
    if (type != GetType())
    {
        linearMapper.SetType(type);
        NotifyInfoChanged();
    }
}

void CParamInfo::SetUnit(const char* text)
{
    unit.Set(text);
    NotifyInfoChanged();
}

void CParamInfo::SetMin(double value)
{
    if (value != GetMin())
    {
        linearMapper.SetMin(value);
        NotifyInfoChanged();
    }
}

void CParamInfo::SetDefault(double value)
{
    if (value != defaultValue)
    {
        defaultValue = value;
        NotifyInfoChanged();
    }
}

void CParamInfo::SetMax(double value)
{
    if (value != GetMax())
    {
        linearMapper.SetMax(value);
        NotifyInfoChanged();
    }
}

void CParamInfo::SetValueToText(CConverter converter)
{
    valueToText = OrPlainNumber(std::move(converter), GetType());
    NotifyInfoChanged();
}

void CParamInfo::SetPositionMapper(Core::TOwnership<const IParamPositionMapper> mapper)
{
    customMapper = std::move(mapper);
    NotifyInfoChanged();
}

void CParamInfo::CopyFrom(const IConstParamInfo& source)
{
    // A skin may link an object to itself; that must not swap the built-in mapper for a frozen clone.
    if (&source != this)
    {
        Assign(source);
    }
    NotifyInfoChanged();
}

void CParamInfo::Assign(const IConstParamInfo& source)
{
    AssignNameAndComment(source);
    linearMapper = CLinearPositionMapper(source.GetType(), source.GetMin(), source.GetMax());
    defaultValue = source.GetDefault();
    unit.Set(source.GetUnit());
    valueToText = source.GetValueToText().Clone();
    customMapper = source.GetPositionMapper().Clone();
}
} // namespace Nuvrel::DataModel::Objects
