/*
 * Runs a timer that belongs to the thread and not to a window, so that any modal loop that
 * dispatches messages also drives it. Each tick finds its object through a map, lists the visible
 * top-level windows of the thread and hands newly recognised ones to the action.
 */
#include "support/gui/ModalAnswer.h"

#include "gui/handles/NativeHandles.h"

#include <map>
#include <vector>

namespace Nuvrel::Testing
{
namespace
{

constexpr UINT pollPeriodMs = 10;

// The timer callback is given only the timer's id, and this map leads from it to the object.
std::map<UINT_PTR, CModalAnswer*>& GetAnswersByTimer()
{
    static std::map<UINT_PTR, CModalAnswer*> answers;
    return answers;
}

BOOL CALLBACK CollectIfVisible(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window))
    {
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    }
    return TRUE;
}

} // namespace

CModalAnswer::CModalAnswer(Recogniser recognises, Action answer)
    : recognises(std::move(recognises)), answer(std::move(answer)), timer(SetTimer(nullptr, 0, pollPeriodMs, OnTimer))
{
    GetAnswersByTimer()[timer] = this;
}

CModalAnswer::CModalAnswer(const std::string& title, Action answer)
    : CModalAnswer([title](HWND window) { return GUI::ReadWindowText(window) == title; }, std::move(answer))
{
}

CModalAnswer::~CModalAnswer()
{
    KillTimer(nullptr, timer);
    GetAnswersByTimer().erase(timer);
}

void CALLBACK CModalAnswer::OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    // KillTimer does not remove a WM_TIMER that is already queued, so a tick may come for an id
    // that has been erased.
    if (const auto found = GetAnswersByTimer().find(timer); found != GetAnswersByTimer().end())
    {
        found->second->Poll();
    }
}

void CModalAnswer::Poll()
{
    std::vector<HWND> windows;
    // The windows are collected first, so that an answer may open or close some without disturbing
    // the enumeration.
    EnumThreadWindows(GetCurrentThreadId(), CollectIfVisible, reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows)
    {
        // A window that is not recognised yet is asked about again at the next tick. A recognised
        // one is noted before the answer runs, so a nested message loop cannot answer it twice.
        if (recognises(window) && answered.insert(window).second)
        {
            answer(window);
        }
    }
}

std::string ReadClassName(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

} // namespace Nuvrel::Testing
