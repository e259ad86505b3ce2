/*
 * Copies and clones of a cursor point to one shared record, so setting a handle swaps the record
 * of one cursor, while detaching empties the record for all of them.
 */
#include "gui/cursors/Cursor.h"

#include <utility>

namespace Nuvrel::GUI
{

struct CCursor::CRecord
{
    CRecord(HCURSOR handle, Graphics::EHandleOwnership ownership) : handle(handle), ownership(ownership) {}
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    ~CRecord()
    {
        if (handle && ownership == Graphics::EHandleOwnership::Owned)
        {
            DestroyCursor(handle);
        }
    }

    HCURSOR handle;
    Graphics::EHandleOwnership ownership;
};

CCursor::CCursor(HCURSOR handle, Graphics::EHandleOwnership ownership)
{
    SetHandle(handle, ownership);
}

void CCursor::SetHandle(HCURSOR handle, Graphics::EHandleOwnership ownership)
{
    // A second record for the same owned handle would destroy it twice, so a repeated handle
    // changes nothing, not even the ownership.
    if (handle != CCursor::GetHandle())
    {
        record = std::make_shared<CRecord>(handle, ownership);
    }
}

HCURSOR CCursor::GetHandle() const
{
    return record ? record->handle : nullptr;
}

std::unique_ptr<ICursor> CCursor::Clone() const
{
    return std::make_unique<CCursor>(*this);
}

HCURSOR CCursor::DetachHandle()
{
    const auto released = std::exchange(record, nullptr);
    // With the handle nulled inside the record, the last share has nothing left to destroy.
    return released ? std::exchange(released->handle, nullptr) : nullptr;
}

} // namespace Nuvrel::GUI
