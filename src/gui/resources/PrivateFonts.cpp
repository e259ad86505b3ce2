#include "gui/resources/PrivateFonts.h"

#include "foundation/system/FileLoad.h"
#include "foundation/system/windows/Win32.h"

#include <string>

namespace Nuvrel::GUI
{

bool AddPrivateFont(Core::CTextView path)
{
    // The system opens the file itself: it gets no device, nor a path outside the plain files, nor a file that the load
    // keeps out. The file stays open meanwhile, as the one that was checked.
    const System::CFileLoad::COpened opened = System::CFileLoad::Open(path);
    return opened.file && System::CFileLoad::Admit(*opened.file) == System::CFileLoad::ERefusal::None &&
           AddFontResourceExA(std::string(path).c_str(), FR_PRIVATE, nullptr) > 0;
}

bool RemovePrivateFont(Core::CTextView path)
{
    return RemoveFontResourceExA(std::string(path).c_str(), FR_PRIVATE, nullptr) != FALSE;
}

} // namespace Nuvrel::GUI
