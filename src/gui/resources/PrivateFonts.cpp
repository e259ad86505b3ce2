#include "gui/resources/PrivateFonts.h"

#include "foundation/system/Files.h"
#include "foundation/system/windows/Win32.h"

#include <string>

namespace Nuvrel::GUI
{

bool AddPrivateFont(Core::CTextView path)
{
    // The system opens the file itself: it gets no device, nor a path outside the plain files.
    return System::IsPlainFile(path) && AddFontResourceExA(std::string(path).c_str(), FR_PRIVATE, nullptr) > 0;
}

bool RemovePrivateFont(Core::CTextView path)
{
    return RemoveFontResourceExA(std::string(path).c_str(), FR_PRIVATE, nullptr) != FALSE;
}

} // namespace Nuvrel::GUI
