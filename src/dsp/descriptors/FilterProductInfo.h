#pragma once

#include "datamodel/descriptors/ProductInfo.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::Audio::DSP
{
/// The category of a filter that names no other. Categories are carried along; nothing interprets them.
inline constexpr int DefaultFilterCategory = 7;

/// Describes a filter, or the plug-in that is built around one.
class IConstFilterProductInfo : public virtual DataModel::Objects::IConstProductInfo
{
public:
    virtual int GetCategory() const = 0;
};

/// The description of a filter. A null text is taken as an empty one, and the setters notify only on a change.
class CFilterProductInfo final : public DataModel::CObjectInfo, public virtual IConstFilterProductInfo
{
public:
    CFilterProductInfo() = default;
    CFilterProductInfo(const char* manufacturer, const char* name, const char* version, const char* copyright,
                       const char* comment, int category = DefaultFilterCategory, const char* shortName = "");

    /// The copy of a description without a short name has the name for one.
    explicit CFilterProductInfo(const IConstFilterProductInfo& source);
    CFilterProductInfo(const CFilterProductInfo& other) = default;
    CFilterProductInfo& operator=(const CFilterProductInfo& other);

    const char* GetManufacturer() const override { return manufacturer.GetCString(); }
    const char* GetShortName() const override { return shortName.IsEmpty() ? GetName() : shortName.GetCString(); }
    const char* GetVersion() const override { return version.GetCString(); }
    const char* GetCopyright() const override { return copyright.GetCString(); }
    int GetCategory() const override { return category; }

    void SetName(const char* text) override;
    void SetComment(const char* text) override;
    void SetManufacturer(const char* text) { Change(manufacturer, text); }
    void SetShortName(const char* text) { Change(shortName, text); }
    void SetVersion(const char* text) { Change(version, text); }
    void SetCopyright(const char* text) { Change(copyright, text); }
    void SetCategory(int value) { Change(category, value); }

    /// Sets the fields one by one, each with its notification, and notifies once more at the end.
    void CopyFrom(const IConstFilterProductInfo& source);

private:
    template <class Field, class Value>
    void Change(Field& field, Value value)
    {
        if (field != value)
        {
            field = value;
            NotifyInfoChanged();
        }
    }

    Core::CCharString manufacturer;
    Core::CCharString shortName;
    Core::CCharString version;
    Core::CCharString copyright;
    int category = DefaultFilterCategory;
};
} // namespace Nuvrel::Audio::DSP
