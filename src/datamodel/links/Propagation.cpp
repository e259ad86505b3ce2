#include "datamodel/links/Propagation.h"

#include "datamodel/links/LinkLimits.h"

#include <algorithm>

namespace Nuvrel::DataModel
{
namespace
{
struct CPropagation
{
    int depth = 0;
    int steps = 0;
};

// It has no destructor, so a host's thread may outlive the library.
thread_local constinit CPropagation running;
} // namespace

CPropagationStep::CPropagationStep()
    : allowed(running.depth < LinkLimits::MaxPropagationDepth && running.steps < LinkLimits::MaxPropagationSteps)
{
    ++running.depth;
    if (allowed)
    {
        ++running.steps;
    }
}

CPropagationStep::~CPropagationStep()
{
    if (--running.depth == 0)
    {
        running.steps = 0;
    }
}

void CPropagationStep::Charge(int steps)
{
    if (running.depth > 0)
    {
        running.steps = std::min(running.steps + steps, LinkLimits::MaxPropagationSteps);
    }
}
} // namespace Nuvrel::DataModel
