#pragma once

#include "foundation/system/FilePath.h"
#include "foundation/system/windows/Win32.h"

#include <commdlg.h>

#include <optional>
#include <string>

namespace Nuvrel::GUI
{
class IObject;
}

namespace Nuvrel::GUI::Dialogs
{

/// The settings of one of the system's file dialogs. Showing it changes none of them, so it can be shown again.
class CFileDialog
{
public:
    virtual ~CFileDialog() = default;

    /// The folder that is shown first. Slashes are accepted.
    void SetFolder(Core::CTextView path);

    /// The name that is offered first. Slashes are accepted.
    void SetFileName(Core::CTextView path);

    /// A null text brings back the system's title.
    void SetTitle(Core::CTextView text);

    /// Appended to a name that the user types without an extension.
    void SetDefaultExtension(Core::CTextView extension) { defaultExtension.Set(extension); }

    /// The filter that is selected first, counted from 0.
    void SetFilterIndex(int index) { filterIndex = index; }

    void SetAddToRecent(bool add) { addToRecent = add; }
    void SetShowReadOnly(bool show) { showReadOnly = show; }
    void SetFileMustExist(bool mustExist) { fileMustExist = mustExist; }

    /// Appends a choice of file type, such as ("Presets", "*.preset").
    void AddFilter(Core::CTextView description, Core::CTextView pattern);
    void ClearFilters() { filters.clear(); }

    /// Runs the dialog modally over the window that owns the popups of `owner`, which may be null.
    /// Gives the full path of the chosen file, or nothing if the dialog was cancelled or failed.
    std::optional<Core::CFilePath> Show(const IObject* owner);
    /// The same over any top-level window.
    std::optional<Core::CFilePath> ShowOver(HWND owner);

protected:
    /// Runs the system's dialog, which leaves the chosen path in the request's file buffer.
    virtual bool RunDialog(OPENFILENAMEA& request) = 0;

private:
    DWORD GetFlags() const;

    int filterIndex = 0;
    Core::CFilePath folder;
    Core::CFilePath fileName;
    std::optional<Core::CCharString> title;
    Core::CCharString defaultExtension;
    bool addToRecent = true;
    bool showReadOnly = false;
    bool fileMustExist = true;
    std::string filters; // Descriptions and patterns by turns, each followed by a NUL.
};

/// Asks for a file to read.
class CFileOpenDialog : public CFileDialog
{
protected:
    bool RunDialog(OPENFILENAMEA& request) override;
};

/// Asks for a file to write, and for consent if that file exists.
class CFileSaveDialog : public CFileDialog
{
protected:
    bool RunDialog(OPENFILENAMEA& request) override;
};

} // namespace Nuvrel::GUI::Dialogs
