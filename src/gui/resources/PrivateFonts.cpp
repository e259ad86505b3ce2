#include "gui/resources/PrivateFonts.h"

#include "foundation/system/windows/Win32.h"

#include <string>

namespace Nuvrel::GUI
{

bool AddPrivateFont(Core::CTextView path)
{
    return AddFontResourceExA(std::string(path).c_str(), FR_PRIVATE, nullptr) > 0;
}

bool RemovePrivateFont(Core::CTextView path)
{
    return RemoveFontResourceExA(std::string(path).c_str(), FR_PRIVATE, nullptr) != FALSE;
}

} // namespace Nuvrel::GUI
