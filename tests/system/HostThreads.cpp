/*
 * Keeps window messages flowing while a test lets time pass or waits for another thread. A
 * CWorker's thread fulfils a promise once its body has returned, and Join polls the future of that
 * promise, pumping in between, until it is ready or the time limit runs out.
 */
#include "HostThreads.h"

#include <cstdio>
#include <cstdlib>

namespace SystemTesting
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void PumpFor(std::chrono::milliseconds period)
{
    const auto end = Clock::now() + period;
    do
    {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    } while (Clock::now() < end);
}

std::unique_ptr<Host::CFrameWindow> OpenFrame(const wchar_t* title)
{
    auto frame = std::make_unique<Host::CFrameWindow>(title);
    ShowWindow(frame->GetHandle(), SW_SHOWNOACTIVATE);
    return frame;
}

CWorker::CWorker(const char* name, std::function<void()> body)
    : name(name), thread([this, work = std::move(body)] {
          work();
          finished.set_value();
      })
{
}

void CWorker::Join()
{
    // A second call, such as the destructor's after an explicit Join, ends here, because a promise
    // gives out its future only once.
    if (!thread.joinable())
        return;
    const auto ended = finished.get_future();
    for (const auto end = Clock::now() + threadTimeLimit; ended.wait_for(0s) != std::future_status::ready;)
    {
        if (Clock::now() > end)
        {
            std::printf("[ DEADLOCK ] the %s thread is stuck\n", name);
            std::fflush(stdout);
            // Nothing is unwound, as destroying the stuck thread's owner would wait for it again.
            std::_Exit(EXIT_FAILURE);
        }
        PumpFor(2ms);
    }
    thread.join();
}

} // namespace SystemTesting
