#pragma once

#include "foundation/system/windows/Win32.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SystemTesting
{

/// Answers every message box of the process, as a user would with its first button, and keeps what they said. A file
/// dialog is cancelled, and its title kept.
class CMessageBoxWatch
{
public:
    CMessageBoxWatch();
    CMessageBoxWatch(const CMessageBoxWatch&) = delete;
    CMessageBoxWatch& operator=(const CMessageBoxWatch&) = delete;

    /// Reading a box's text waits for this thread, which owns the box.
    ~CMessageBoxWatch();

    std::vector<std::wstring> GetTexts();

private:
    static BOOL CALLBACK Answer(HWND window, LPARAM self);

    std::mutex mutex;
    std::vector<std::wstring> texts;
    std::atomic<bool> finished{false};
    std::jthread thread;
};

} // namespace SystemTesting
