#pragma once

#include "support/gui/ModalAnswer.h"

#include <vector>

namespace Nuvrel::Testing
{

/// What a message box showed.
struct CSeenMessageBox
{
    HWND owner = nullptr;
    std::string caption;
    std::string text;
    std::vector<std::string> buttons; ///< From left to right.
    HICON icon = nullptr;             ///< Compare it with LoadIcon(nullptr, IDI_WARNING) and the like.
};

/// Answers every message box, of the system or with custom buttons, that appears while it lives.
class CMessageBoxAnswer
{
public:
    /// In place of a button: closes the box by its caption bar.
    static constexpr int close = -1;

    /// Presses the button at this place from the left.
    explicit CMessageBoxAnswer(int button = 0);

    const std::vector<CSeenMessageBox>& GetSeen() const { return seen; }

private:
    void Answer(HWND box, int button);

    std::vector<CSeenMessageBox> seen;
    CModalAnswer answer;
};

/// What a file dialog showed when it opened.
struct CSeenFileDialog
{
    HWND owner = nullptr;
    std::string title;
    std::string fileName;
    std::string filter; ///< The description of the selected one.
};

/// Answers every file dialog that appears while it lives.
///
/// Saving over a file takes a CMessageBoxAnswer as well, for the question that follows: "Yes" is button 0.
class CFileDialogAnswer
{
public:
    /// Types the path and confirms it. An empty one cancels the dialog.
    explicit CFileDialogAnswer(const std::string& path = {});
    /// Answers the dialogs in turn with these paths, and cancels those that follow.
    explicit CFileDialogAnswer(std::vector<std::string> paths);

    const std::vector<CSeenFileDialog>& GetSeen() const { return seen; }

private:
    void Answer(HWND dialog, const std::string& path);

    std::vector<std::string> paths;
    std::vector<CSeenFileDialog> seen;
    CModalAnswer answer;
};

} // namespace Nuvrel::Testing
