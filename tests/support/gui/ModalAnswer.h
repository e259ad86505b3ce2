#pragma once

#include "foundation/system/windows/Win32.h"

#include <functional>
#include <set>
#include <string>

namespace Nuvrel::Testing
{

/// Plays the user while the test itself is blocked in a modal loop. Make one before the call that blocks.
///
/// For as long as it lives, it is told once of each visible top-level window of this thread that it recognises.
/// It is told from within the modal loop, and should answer with posted messages.
class CModalAnswer
{
public:
    using Recogniser = std::function<bool(HWND)>;
    using Action = std::function<void(HWND)>;

    CModalAnswer(Recogniser recognises, Action answer);

    /// Answers the windows of this title.
    CModalAnswer(const std::string& title, Action answer);

    CModalAnswer(const CModalAnswer&) = delete;
    CModalAnswer& operator=(const CModalAnswer&) = delete;
    ~CModalAnswer();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);
    void Poll();

    Recogniser recognises;
    Action answer;
    std::set<HWND> answered;
    UINT_PTR timer;
};

/// The name of a window's class.
std::string ReadClassName(HWND window);

} // namespace Nuvrel::Testing
