#include "support/gui/MessagePump.h"

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::Testing
{

void PumpMessages()
{
    // A fast timer on a busy machine is always due again, and would keep the queue from ever being empty.
    constexpr int maxTicks = 16;

    int ticks = 0;
    MSG message{};
    while (ticks < maxTicks && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        ticks += message.message == WM_TIMER;
        if (message.message != WM_MOUSEMOVE)
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

bool PumpUntil(const std::function<bool()>& condition)
{
    constexpr ULONGLONG timeLimitMs = 30'000;
    constexpr DWORD pollPeriodMs = 5;

    const ULONGLONG deadline = GetTickCount64() + timeLimitMs;
    for (PumpMessages(); !condition(); PumpMessages())
    {
        if (GetTickCount64() > deadline)
        {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pollPeriodMs, QS_ALLINPUT);
    }
    return true;
}

} // namespace Nuvrel::Testing
