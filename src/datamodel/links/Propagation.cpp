#include "datamodel/links/Propagation.h"

#include "datamodel/links/LinkLimits.h"
#include "foundation/threads/StackFrames.h"
#include "foundation/threads/ThreadStorage.h"

#include <algorithm>

namespace Nuvrel::DataModel
{
namespace
{
struct CPropagation
{
    int depth = 0;
    int steps = 0;
    const CPropagationStep* outermost = nullptr;
};

// It has no destructor, so a host's thread may outlive the library.
thread_local constinit CPropagation running;
const Threads::CThreadStorageSite runningSite([]() -> const void* { return &running; });

/// The propagation under way on this thread. One whose outermost step was abandoned would count against every later
/// one on the thread.
CPropagation& GetRunning()
{
    if (running.depth > 0 && Threads::HasLeftTheStack(running.outermost))
        running = {};
    return running;
}
} // namespace

CPropagationStep::CPropagationStep()
    : allowed(GetRunning().depth < LinkLimits::MaxPropagationDepth && running.steps < LinkLimits::MaxPropagationSteps)
{
    if (running.depth++ == 0)
        running.outermost = this;
    if (allowed)
    {
        ++running.steps;
    }
}

CPropagationStep::~CPropagationStep()
{
    --running.depth;
    // Steps inside it that were abandoned never ended.
    if (running.outermost == this)
    {
        running = {};
    }
}

void CPropagationStep::Charge(int steps)
{
    if (GetRunning().depth > 0)
    {
        running.steps = std::min(running.steps + steps, LinkLimits::MaxPropagationSteps);
    }
}
} // namespace Nuvrel::DataModel
