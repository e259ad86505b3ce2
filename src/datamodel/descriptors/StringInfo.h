#pragma once

#include "datamodel/descriptors/ObjectInfo.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel::Objects
{
/// Describes a string.
class IConstStringInfo : public virtual IConstObjectInfo
{
public:
    /// Never null.
    virtual const char* GetDefault() const = 0;
};

/// The descriptor of a string. A null text is taken as an empty one.
class CStringInfo final : public CObjectInfo, public virtual IConstStringInfo
{
public:
    CStringInfo() = default;
    explicit CStringInfo(const char* name, const char* comment = nullptr, const char* defaultText = nullptr);
    explicit CStringInfo(const IConstStringInfo& source);
    CStringInfo(const CStringInfo& other) = default;
    CStringInfo& operator=(const IConstStringInfo& source);
    CStringInfo& operator=(const CStringInfo& other) { return *this = static_cast<const IConstStringInfo&>(other); }

    const char* GetDefault() const override { return defaultText.GetCString(); }

    /// Always notifies.
    void SetDefault(const char* text);

    /// Takes over all three texts, then notifies once.
    void CopyFrom(const IConstStringInfo& source);

private:
    Core::CCharString defaultText;
};
} // namespace Nuvrel::DataModel::Objects
