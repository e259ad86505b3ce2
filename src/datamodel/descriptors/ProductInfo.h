#pragma once

#include "datamodel/descriptors/ObjectInfo.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel::Objects
{
/// Describes a product, such as a plug-in or a filter.
class IConstProductInfo : public virtual IConstObjectInfo
{
public:
    virtual const char* GetManufacturer() const = 0;

    /// For hosts with little room. A product without one gives its name.
    virtual const char* GetShortName() const = 0;

    virtual const char* GetVersion() const = 0;
    virtual const char* GetCopyright() const = 0;
};

/// The description of a plug-in. Every text but the manufacturer may be null.
class CProductInfo final : public CBaseObjectInfo, public virtual IConstProductInfo
{
public:
    CProductInfo(const char* manufacturer, const char* name, const char* version, const char* copyright,
                 const char* comment);
    explicit CProductInfo(const IConstProductInfo& source);
    CProductInfo(const CProductInfo& other) : CProductInfo(static_cast<const IConstProductInfo&>(other)) {}
    CProductInfo& operator=(const CProductInfo& other);

    const char* GetManufacturer() const override { return manufacturer.GetCString(); }
    const char* GetShortName() const override { return shortName.IsEmpty() ? GetName() : shortName.GetCString(); }
    const char* GetVersion() const override { return version.Get(); }
    const char* GetCopyright() const override { return copyright.Get(); }

    /// These two notify only when the text changes.
    void SetManufacturer(const char* text) { Change(manufacturer, text); }
    void SetShortName(const char* text) { Change(shortName, text); }

    /// These two always notify.
    void SetVersion(const char* text);
    void SetCopyright(const char* text);

    /// Sets the fields one by one, each with its notification, and notifies once more at the end.
    void CopyFrom(const IConstProductInfo& source);

private:
    void Change(Core::CCharString& field, const char* text);

    Core::CCharString manufacturer;
    Core::CCharString shortName;
    COptionalText version;
    COptionalText copyright;
};
} // namespace Nuvrel::DataModel::Objects
