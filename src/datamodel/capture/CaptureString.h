#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel::Objects
{
/// A read-only string, for one thread. It is never null: a null text is taken as an empty one.
class CConstCaptureString : public TBaseConstCaptureObject<StringValue>
{
public:
    CConstCaptureString() = default;
    explicit CConstCaptureString(const char* initial) : text(initial) {}

    const char* GetValue() const override { return text.GetCString(); }

protected:
    Core::CCharString text;
};

/// A writable string, for one thread.
class CCaptureString : public TCapturable<CConstCaptureString, ICaptureString>
{
public:
    using TCapturable::TCapturable;

    /// Writing the present text neither copies nor notifies.
    void SetValue(const char* newText) override;

protected:
    /// Stores a text that differs from the present one, before the listeners hear of it.
    virtual void StoreValue(const char* newText) { text = newText; }
};
} // namespace Nuvrel::DataModel::Objects
