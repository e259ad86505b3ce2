#pragma once

#include "datamodel/descriptors/ObjectInfo.h"
#include "datamodel/descriptors/ParamType.h"
#include "datamodel/mapping/PositionMapper.h"
#include "datamodel/text/ValueToText.h"
#include "foundation/ownership/Ownership.h"

namespace Nuvrel::DataModel::Objects
{
/// Tells how to treat the number that a parameter holds. Name, unit and comment may be null.
///
/// Nothing guarantees that the minimum is below the maximum, or that the default lies between them.
class IConstParamInfo : public virtual IConstObjectInfo
{
public:
    virtual EParamType GetType() const = 0;
    virtual const char* GetUnit() const = 0;
    virtual double GetMin() const = 0;
    virtual double GetDefault() const = 0;
    virtual double GetMax() const = 0;

    /// Both are valid until the descriptor next changes.
    virtual const IParamValueToText& GetValueToText() const = 0;
    virtual const IParamPositionMapper& GetPositionMapper() const = 0;
};

/// A parameter descriptor that can be edited. The type and the numbers notify only on a change; the rest always does.
class IParamInfo : public virtual IConstParamInfo, public virtual IObjectInfo
{
public:
    /// Leaves the range and the converter as they are.
    virtual void SetType(EParamType type) = 0;

    virtual void SetUnit(const char* text) = 0;
    virtual void SetMin(double value) = 0;
    virtual void SetDefault(double value) = 0;
    virtual void SetMax(double value) = 0;

    /// Owned or borrowed. Null gives a plain number: with two decimals for a real, else with none.
    virtual void SetValueToText(Core::TOwnership<const IParamValueToText> converter) = 0;

    /// Takes over every field, with clones of the converter and the mapper, then notifies once.
    virtual void CopyFrom(const IConstParamInfo& source) = 0;
};

/// The descriptor of a parameter.
///
/// Unless it is given a mapper it uses a built-in linear one, which follows its type and range. A copy, however it is
/// made, holds a clone of the mapper instead: it keeps that mapping even if its own range is changed later.
class CParamInfo final : public CBaseObjectInfo, public virtual IParamInfo
{
public:
    /// A real, with all numbers 0 and all texts empty.
    CParamInfo() : CParamInfo(EParamType::Real, 0, 0, 0) {}

    /// For a null converter or mapper, see their setters.
    CParamInfo(EParamType type, double minimum, double maximum, double defaultValue, const char* name = "",
               const char* unit = "", const char* comment = "", std::unique_ptr<IParamValueToText> converter = nullptr,
               std::unique_ptr<IParamPositionMapper> mapper = nullptr);

    explicit CParamInfo(const IConstParamInfo& source);
    CParamInfo(const CParamInfo& other) : CParamInfo(static_cast<const IConstParamInfo&>(other)) {}
    CParamInfo& operator=(const IConstParamInfo& source);
    CParamInfo& operator=(const CParamInfo& other) { return *this = static_cast<const IConstParamInfo&>(other); }

    EParamType GetType() const override { return linearMapper.GetType(); }
    const char* GetUnit() const override { return unit.Get(); }
    double GetMin() const override { return linearMapper.GetMin(); }
    double GetDefault() const override { return defaultValue; }
    double GetMax() const override { return linearMapper.GetMax(); }
    const IParamValueToText& GetValueToText() const override { return *valueToText; }
    const IParamPositionMapper& GetPositionMapper() const override;

    void SetType(EParamType type) override;
    void SetUnit(const char* text) override;
    void SetMin(double value) override;
    void SetDefault(double value) override;
    void SetMax(double value) override;
    void SetValueToText(Core::TOwnership<const IParamValueToText> converter) override;
    void CopyFrom(const IConstParamInfo& source) override;

    /// Owned or borrowed. Null goes back to the built-in mapper.
    void SetPositionMapper(Core::TOwnership<const IParamPositionMapper> mapper);

private:
    void Assign(const IConstParamInfo& source);

    CLinearPositionMapper linearMapper; // Also where the type and the range are kept, so it cannot fall out of step.
    double defaultValue;
    COptionalText unit;
    Core::TOwnership<const IParamValueToText> valueToText;
    Core::TOwnership<const IParamPositionMapper> customMapper;
};
} // namespace Nuvrel::DataModel::Objects
