#pragma once

#include "host/FrameWindow.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace SystemTesting
{

/// Longer than any thread of a test should need, and much shorter than the time limit of the test program.
inline constexpr auto threadTimeLimit = std::chrono::seconds(40);

/// Serves the thread's queue for a while, as a host's window would.
void PumpFor(std::chrono::milliseconds period);

/// A host's window, shown, so that the editor in it paints.
std::unique_ptr<Host::CFrameWindow> OpenFrame(const wchar_t* title);

/// A thread of a test that must end in time. One that does not is stuck for good, and takes the program with it, so
/// that a deadlock fails at once, with its name.
class CWorker
{
public:
    CWorker(const char* name, std::function<void()> body);
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;
    ~CWorker() { Join(); }

    /// Serves the calling thread's queue meanwhile, as a host's user-interface thread goes on doing.
    void Join();

private:
    const char* const name;
    std::promise<void> finished;
    std::thread thread;
};

} // namespace SystemTesting
