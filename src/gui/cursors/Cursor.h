#pragma once

#include "graphics/gdi/GdiObject.h"

#include <memory>

namespace Nuvrel::GUI
{

/// A shape for the mouse pointer.
class ICursor
{
public:
    virtual ~ICursor() = default;

    /// Null for an empty cursor.
    virtual HCURSOR GetHandle() const = 0;

    /// Another share of the same handle.
    virtual std::unique_ptr<ICursor> Clone() const = 0;
};

/// One share of a cursor handle. The last share destroys an owned handle; borrow those that belong to the system.
class CCursor : public ICursor
{
public:
    /// An empty cursor.
    CCursor() = default;
    explicit CCursor(HCURSOR handle, Graphics::EHandleOwnership ownership = Graphics::EHandleOwnership::Owned);

    /// Leaves the present handle to those who share it.
    void SetHandle(HCURSOR handle, Graphics::EHandleOwnership ownership = Graphics::EHandleOwnership::Owned);

    HCURSOR GetHandle() const override;
    std::unique_ptr<ICursor> Clone() const override;

protected:
    /// Takes the handle away from all who share it.
    HCURSOR DetachHandle();

private:
    struct CRecord;
    std::shared_ptr<CRecord> record;
};

/// A cursor whose handle can be taken back.
class CCursorAdapter final : public CCursor
{
public:
    using CCursor::CCursor;

    /// The handle is the caller's again; this cursor and its clones are empty.
    HCURSOR Detach() { return DetachHandle(); }
};

} // namespace Nuvrel::GUI
