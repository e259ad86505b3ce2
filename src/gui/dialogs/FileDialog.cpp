/*
 * Turns the stored settings into a request for the system's open or save dialog, and its answer
 * into a path. Both ways of showing meet in `ShowOver`, which builds the request anew each time
 * and leaves the choice of dialog to the derived class. Each derived class looks up its system
 * function on first use and keeps it for later calls.
 */
#include "gui/dialogs/FileDialog.h"

#include "gui/objects/Object.h"
#include "gui/resources/ActivationContext.h"

#include <array>

namespace Nuvrel::GUI::Dialogs
{
namespace
{

constexpr DWORD pathCapacity = 520;
constexpr const char* dialogLibrary = "comdlg32.dll";

using DialogFunction = decltype(GetOpenFileNameA);

bool RunInActivationContext(DialogFunction* dialog, OPENFILENAMEA& request)
{
    // The context must last for as long as the dialog runs. A null function counts as a cancelled
    // dialog.
    const CScopedActivationContext context;
    return dialog && dialog(&request);
}

const char* NullIfEmpty(const Core::CCharString& text)
{
    return text.IsEmpty() ? nullptr : text.GetCString();
}

} // namespace

void CFileDialog::SetFolder(Core::CTextView path)
{
    folder.Set(path);
    folder.Normalize();
}

void CFileDialog::SetFileName(Core::CTextView path)
{
    fileName.Set(path);
    fileName.Normalize();
}

void CFileDialog::SetTitle(Core::CTextView text)
{
    title = text.IsNull() ? std::nullopt : std::optional<Core::CCharString>(text);
}

void CFileDialog::AddFilter(Core::CTextView description, Core::CTextView pattern)
{
    filters.append(description).append(1, '\0').append(pattern).append(1, '\0');
}

std::optional<Core::CFilePath> CFileDialog::Show(const IObject* owner)
{
    return ShowOver(owner ? owner->GetOwnerHandle() : nullptr);
}

std::optional<Core::CFilePath> CFileDialog::ShowOver(HWND owner)
{
    std::array<char, pathCapacity> path{};
    std::array<char, pathCapacity> nameWithoutFolder{};
    // Copies at most 519 characters, so that a zero of the buffer still ends the name. The dialog
    // writes the chosen path over this copy, not over the setting.
    fileName.GetView().copy(path.data(), pathCapacity - 1);
    // The list must end in a second NUL after that of its last pattern. This string has to live
    // until the dialog returns.
    const std::string filterList = filters + '\0';

    OPENFILENAMEA request{};
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    request.hwndOwner = owner;
    request.lpstrFilter = filters.empty() ? nullptr : filterList.c_str();
    // The system counts filters from 1, so index 0 becomes 1.
    request.nFilterIndex = static_cast<DWORD>(filterIndex) + 1;
    request.lpstrFile = path.data();
    request.nMaxFile = pathCapacity;
    request.lpstrFileTitle = nameWithoutFolder.data();
    request.nMaxFileTitle = pathCapacity;
    request.lpstrInitialDir = NullIfEmpty(folder);
    request.lpstrTitle = title ? title->GetCString() : nullptr;
    request.lpstrDefExt = NullIfEmpty(defaultExtension);
    request.Flags = GetFlags();

    if (!RunDialog(request))
    {
        return std::nullopt;
    }
    return Core::CFilePath(path.data());
}

DWORD CFileDialog::GetFlags() const
{
    // The defaults give OFN_HIDEREADONLY and OFN_FILEMUSTEXIST.
    return (showReadOnly ? 0 : OFN_HIDEREADONLY) | (addToRecent ? 0 : OFN_DONTADDTORECENT) |
           (fileMustExist ? OFN_FILEMUSTEXIST : 0);
}

bool CFileOpenDialog::RunDialog(OPENFILENAMEA& request)
{
    static const auto dialog = FindSystemFunction<DialogFunction>(dialogLibrary, "GetOpenFileNameA");
    return RunInActivationContext(dialog, request);
}

bool CFileSaveDialog::RunDialog(OPENFILENAMEA& request)
{
    static const auto dialog = FindSystemFunction<DialogFunction>(dialogLibrary, "GetSaveFileNameA");
    // Added to the flags that `ShowOver` has already set.
    request.Flags |= OFN_OVERWRITEPROMPT;
    return RunInActivationContext(dialog, request);
}

} // namespace Nuvrel::GUI::Dialogs
