#include "gui/resources/Cursors.h"

namespace Nuvrel::GUI
{

std::unique_ptr<CCursor> CreateSystemCursor(ECursorKind kind)
{
    const HCURSOR handle = GetSystemCursorHandle(kind);
    return handle ? std::make_unique<CCursor>(handle, Graphics::EHandleOwnership::Borrowed) : nullptr;
}

std::unique_ptr<CCursor> CreateCursorFromFile(Core::CTextView path)
{
    const HCURSOR handle = LoadCursorFile(path);
    return handle ? std::make_unique<CCursor>(handle, Graphics::EHandleOwnership::Owned) : nullptr;
}

} // namespace Nuvrel::GUI
