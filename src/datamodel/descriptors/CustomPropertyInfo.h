#pragma once

#include "datamodel/descriptors/DynamicPropertyValue.h"
#include "datamodel/descriptors/ObjectInfo.h"

#include <memory>

namespace Nuvrel::DataModel::Objects
{
/// Describes a custom property.
class IConstCustomPropertyInfo : public virtual IConstObjectInfo
{
public:
    /// Valid until the descriptor next changes.
    virtual const IDynamicPropertyValue& GetDefault() const = 0;
};

/// The descriptor of a custom property. Its default starts as the empty value.
class CCustomPropertyInfo final : public CObjectInfo, public virtual IConstCustomPropertyInfo
{
public:
    CCustomPropertyInfo() : CCustomPropertyInfo("", "") {}
    CCustomPropertyInfo(const char* name, const char* comment);
    explicit CCustomPropertyInfo(const IConstCustomPropertyInfo& source);
    CCustomPropertyInfo(const CCustomPropertyInfo& other);
    CCustomPropertyInfo& operator=(const IConstCustomPropertyInfo& source);
    CCustomPropertyInfo& operator=(const CCustomPropertyInfo& other);

    const IDynamicPropertyValue& GetDefault() const override { return *defaultValue; }

    /// Keeps a clone, and always notifies.
    void SetDefault(const IDynamicPropertyValue& value);

    /// Takes over both texts and the default, then notifies once.
    void CopyFrom(const IConstCustomPropertyInfo& source);

private:
    std::unique_ptr<const IDynamicPropertyValue> defaultValue;
};
} // namespace Nuvrel::DataModel::Objects
