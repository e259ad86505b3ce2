#pragma once

#include "foundation/events/MTEventProvider.h"
#include "foundation/values/ValueHolder.h"

namespace Nuvrel::DataModel
{
/// What every descriptor tells about its object.
///
/// A text stays valid until that field changes. Some descriptors give null for a text that was never set; treat it as
/// empty. A descriptor takes no lock: it is changed on one thread, and only while no other reads it.
class IConstObjectInfo
{
public:
    virtual ~IConstObjectInfo() = default;

    virtual const char* GetName() const = 0;
    virtual const char* GetComment() const = 0;

    /// Fired after any field has changed. Proxies share the descriptor of their source, so any thread may subscribe.
    virtual Core::IEventProvider& GetInfoChangedEventProvider() const = 0;
};

/// A descriptor that can be renamed. Both setters take null, and notify even if the text stays the same.
class IObjectInfo : public virtual IConstObjectInfo
{
public:
    virtual void SetName(const char* text) = 0;
    virtual void SetComment(const char* text) = 0;
};

/// The name, the comment and the event that all descriptors are built on. A null text stays null.
class CBaseObjectInfo : public virtual IObjectInfo
{
public:
    const char* GetName() const override { return name.Get(); }
    const char* GetComment() const override { return comment.Get(); }
    Core::IEventProvider& GetInfoChangedEventProvider() const override { return infoChanged; }

    void SetName(const char* text) override;
    void SetComment(const char* text) override;

protected:
    /// A text that may be null.
    using COptionalText = Core::TValueHolder<const char*>;

    CBaseObjectInfo(const char* name, const char* comment) : name(name), comment(comment) {}

    /// Takes over the name and the comment without notifying, for a `CopyFrom` that notifies once at its end.
    void AssignNameAndComment(const IConstObjectInfo& source);

    void NotifyInfoChanged() { infoChanged.Notify(); }

private:
    COptionalText name;
    COptionalText comment;
    mutable System::CMTEventProvider infoChanged;
};

/// A descriptor with a name and a comment, which are never null. Listeners stay with the original when it is copied.
class CObjectInfo : public CBaseObjectInfo
{
public:
    CObjectInfo() : CObjectInfo(nullptr) {}
    explicit CObjectInfo(const char* name, const char* comment = nullptr) : CBaseObjectInfo(name, comment) {}
    explicit CObjectInfo(const IConstObjectInfo& source) : CObjectInfo(source.GetName(), source.GetComment()) {}
    CObjectInfo(const CObjectInfo& other) : CObjectInfo(other.GetName(), other.GetComment()) {}
    CObjectInfo& operator=(const CObjectInfo& other);

    const char* GetName() const override;
    const char* GetComment() const override;

    /// Takes over both texts, then notifies once.
    void CopyFrom(const IConstObjectInfo& source);
};
} // namespace Nuvrel::DataModel
