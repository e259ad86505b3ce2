/*
 * Recognises message boxes and file dialogs by their windows, records what they show and answers
 * them with posted messages. Each class gives its CModalAnswer a test for its kind of window and a
 * function that calls Answer. Answer reads the dialog into seen before it types or presses
 * anything, so the record shows the untouched state.
 */
#include "support/gui/DialogAnswers.h"

#include "gui/handles/NativeHandles.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <map>

namespace Nuvrel::Testing
{
namespace
{

std::string ReadText(HWND window)
{
    return GUI::ReadWindowText(window).GetCString();
}

bool IsDialog(HWND window)
{
    return ReadClassName(window) == "#32770";
}

bool IsFileDialog(HWND window)
{
    // Message boxes share the dialog class, so the combo box with the file filters tells the two
    // apart.
    return IsDialog(window) && GetDlgItem(window, cmb1);
}

bool IsMessageBox(HWND window)
{
    return IsDialog(window) && !IsFileDialog(window);
}

/// The visible controls of a class, by where their left edges are.
std::multimap<int, HWND> FindControls(HWND dialog, const char* className)
{
    // The map sorts by left edge, so the order of creation does not matter, and controls with
    // equal edges are all kept.
    std::multimap<int, HWND> controls;
    for (HWND control = nullptr; (control = FindWindowExA(dialog, control, className, nullptr));)
    {
        if (IsWindowVisible(control))
        {
            controls.emplace(GUI::GetWidgetHandlePosition(control).x, control);
        }
    }
    return controls;
}

void PostClick(HWND button)
{
    // Posting returns at once, where sending would wait until the dialog has handled the click.
    PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

} // namespace

CMessageBoxAnswer::CMessageBoxAnswer(int button)
    : answer(IsMessageBox, [this, button](HWND box) { Answer(box, button); })
{
}

void CMessageBoxAnswer::Answer(HWND box, int button)
{
    CSeenMessageBox& shown = seen.emplace_back();
    shown.owner = GUI::GetWindowHandleOwner(box);
    shown.caption = ReadText(box);
    for (const auto& [left, control] : FindControls(box, "Static"))
    {
        // A static control without an icon returns zero here and counts as text.
        if (const LRESULT icon = SendMessageA(control, STM_GETICON, 0, 0))
        {
            shown.icon = reinterpret_cast<HICON>(icon);
        }
        else
        {
            shown.text += ReadText(control);
        }
    }

    HWND chosen = nullptr;
    for (const auto& [left, control] : FindControls(box, "Button"))
    {
        // The number of buttons recorded so far is the place of this one, so the comparison must
        // precede push_back. With button 1, the second pass sees size 1 and chooses that control;
        // close, being -1, matches none.
        chosen = std::ssize(shown.buttons) == button ? control : chosen;
        shown.buttons.push_back(ReadText(control));
    }

    if (chosen)
    {
        PostClick(chosen);
        return;
    }
    // Any number but close fails the test here, yet the box is still closed, as an open modal box
    // would hold up the test.
    EXPECT_EQ(button, close) << "The box \"" << shown.caption << "\" has no such button.";
    PostMessageA(box, WM_CLOSE, 0, 0);
}

CFileDialogAnswer::CFileDialogAnswer(const std::string& path)
    : answer(IsFileDialog, [this, path](HWND dialog) { Answer(dialog, path); })
{
}

CFileDialogAnswer::CFileDialogAnswer(std::vector<std::string> inTurn)
    : paths(std::move(inTurn)), answer(IsFileDialog, [this](HWND dialog) {
          // The index is taken before Answer adds to seen, so the first dialog gets paths[0]. With
          // two paths, the third dialog gets an empty one and is cancelled.
          const std::size_t index = seen.size();
          Answer(dialog, index < paths.size() ? paths[index] : std::string());
      })
{
}

void CFileDialogAnswer::Answer(HWND dialog, const std::string& path)
{
    // The name is typed into a combo box or a plain edit box, depending on the dialog's version.
    const HWND combo = GetDlgItem(dialog, cmb13);
    // A dialog without the combo box gives a null handle, which is not visible, so the edit box is
    // used.
    const HWND nameField = IsWindowVisible(combo) ? combo : GetDlgItem(dialog, edt1);
    seen.push_back(
        {GUI::GetWindowHandleOwner(dialog), ReadText(dialog), ReadText(nameField), ReadText(GetDlgItem(dialog, cmb1))});

    GUI::WriteWindowText(nameField, path.c_str());
    PostClick(GetDlgItem(dialog, path.empty() ? IDCANCEL : IDOK));
}

} // namespace Nuvrel::Testing
