#include "gui/resources/CursorHandles.h"

#include "foundation/system/FileLoad.h"
#include "foundation/system/Files.h"
#include "gui/resources/CursorFile.h"
#include "gui/resources/OpenHandCursor.h"
#include "gui/resources/TemporaryFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Nuvrel::GUI
{
namespace
{

struct CCursorDestroyer
{
    void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
};

/// The system reads the format of a cursor file only from a file: `load(path)` reads the bytes from a temporary one.
template <class Load>
HCURSOR LoadCursorBytes(std::string_view bytes, Load load)
{
    const std::string path = CreateTemporaryFile("CUR");
    if (path.empty())
    {
        return nullptr;
    }
    const HCURSOR cursor = System::SaveFile(path, bytes) ? load(path) : nullptr;
    System::RemoveFile(path);
    return cursor;
}

} // namespace

HCURSOR GetSystemCursorHandle(ECursorKind kind)
{
    if (kind == ECursorKind::OpenHand)
    {
        static const std::unique_ptr<std::remove_pointer_t<HCURSOR>, CCursorDestroyer> openHand(
            LoadEmbeddedCursor(kind));
        return openHand.get();
    }

    // In the order of the kinds.
    static const std::array names = {IDC_ARROW,   IDC_HAND,        IDC_CROSS,  IDC_WAIT,     IDC_UPARROW,
                                     IDC_SIZEALL, IDC_SIZEWE,      IDC_SIZENS, IDC_SIZENWSE, IDC_SIZENESW,
                                     IDC_NO,      IDC_APPSTARTING, IDC_IBEAM};
    // The system shares its cursors, so each is asked for once: every window-less widget starts with the arrow, and
    // asking costs a trip to the window server on some systems.
    static const auto handles = [] {
        std::array<HCURSOR, names.size()> loaded{};
        std::ranges::transform(names, loaded.begin(), [](auto name) { return LoadCursor(nullptr, name); });
        return loaded;
    }();
    const auto index = static_cast<std::size_t>(kind);
    return index < handles.size() ? handles[index] : nullptr;
}

HCURSOR LoadEmbeddedCursor(ECursorKind kind)
{
    if (kind != ECursorKind::OpenHand)
    {
        return nullptr;
    }
    return LoadCursorBytes(MakeOpenHandCursorFile(),
                           [](const std::string& path) { return LoadCursorFromFileA(path.c_str()); });
}

HCURSOR LoadCursorFile(Core::CTextView path)
{
    // The system's loader would read the file itself, trusting what it says. It gets a copy of the bytes checked, read
    // as the load allows.
    const std::optional<std::string> file = System::CFileLoad::Load(path, maxCursorFileBytes);
    if (!file || !IsSoundCursorFile(*file))
    {
        return nullptr;
    }
    return LoadCursorBytes(*file, [](const std::string& copy) {
        return static_cast<HCURSOR>(
            LoadImageA(nullptr, copy.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
    });
}

HCURSOR GetCurrentCursorHandle()
{
    return GetCursor();
}

void SetCurrentCursorHandle(HCURSOR cursor)
{
    if (cursor != GetCursor())
    {
        SetCursor(cursor);
    }
}

Core::C2DPoint GetCursorPosition()
{
    POINT position{};
    GetCursorPos(&position);
    return {position.x, position.y};
}

} // namespace Nuvrel::GUI
