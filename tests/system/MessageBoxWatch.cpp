/*
 * Answers the dialogs that this process shows, so that a test is not held up by them, and keeps
 * what they said. A thread of its own scans the top-level windows again and again until the
 * destructor stops it, and a mutex guards the texts that it shares with the test.
 */
#include "MessageBoxWatch.h"

#include "HostThreads.h"

#include <dlgs.h>

#include <chrono>
#include <string_view>

namespace SystemTesting
{

CMessageBoxWatch::CMessageBoxWatch()
    : thread([this](std::stop_token stop) {
          while (!stop.stop_requested())
          {
              EnumWindows(&CMessageBoxWatch::Answer, reinterpret_cast<LPARAM>(this));
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          finished = true;
      })
{
}

CMessageBoxWatch::~CMessageBoxWatch()
{
    thread.request_stop();
    // Reading a dialog's text sends a message to the thread that owns the window. If that is this
    // thread, joining without pumping would leave both waiting for each other.
    while (!finished)
        PumpFor(std::chrono::milliseconds(10));
}

std::vector<std::wstring> CMessageBoxWatch::GetTexts()
{
    const std::lock_guard lock(mutex);
    return texts;
}

BOOL CALLBACK CMessageBoxWatch::Answer(HWND window, LPARAM self)
{
    wchar_t name[16] = {};
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && GetClassNameW(window, name, 16) && std::wstring_view(name) == L"#32770" &&
        IsWindowVisible(window))
    {
        // A file dialog has a list of file types; what it asks is its title.
        const bool fileDialog = GetDlgItem(window, cmb1) != nullptr;
        wchar_t text[4096] = {};
        if (fileDialog)
            GetWindowTextW(window, text, 4096);
        else
            GetDlgItemTextW(window, 0xFFFF, text, 4096);
        auto& watch = *reinterpret_cast<CMessageBoxWatch*>(self);
        {
            const std::lock_guard lock(watch.mutex);
            watch.texts.emplace_back(text);
        }
        PostMessageW(window, WM_COMMAND, fileDialog ? IDCANCEL : IDOK, 0);
        // Gives the dialog time to close, as the next scan would otherwise record it again.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return TRUE;
}

} // namespace SystemTesting
