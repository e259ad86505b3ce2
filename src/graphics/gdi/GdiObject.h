#pragma once

#include "foundation/system/windows/Win32.h"

#include <memory>
#include <type_traits>

namespace Nuvrel::Graphics
{

/// Whether whoever is given a handle also frees it.
enum class EHandleOwnership
{
    Owned,
    Borrowed
};

/// Deletes a GDI object, unless it was only borrowed.
struct CGdiObjectDeleter
{
    EHandleOwnership ownership = EHandleOwnership::Owned;

    void operator()(HGDIOBJ object) const
    {
        if (ownership == EHandleOwnership::Owned)
        {
            DeleteObject(object);
        }
    }
};

/// The scoped holder of an HBITMAP, HBRUSH, HFONT, HPEN or HRGN.
template <class Handle>
using TGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, CGdiObjectDeleter>;

/// Keeps an object selected into a device context, and puts the previous one back at the end of its life.
class CScopedSelection
{
public:
    CScopedSelection(HDC context, HGDIOBJ object) : context(context), previous(SelectObject(context, object)) {}
    CScopedSelection(const CScopedSelection&) = delete;
    CScopedSelection& operator=(const CScopedSelection&) = delete;
    ~CScopedSelection() { SelectObject(context, previous); }

private:
    HDC context;
    HGDIOBJ previous;
};

} // namespace Nuvrel::Graphics
