/*
 * Gives the whole process one clock through an atomic pointer that is never null: a null
 * replacement puts the performance counter back.
 */
#include "foundation/system/Clock.h"

#include "foundation/system/Native.h"

#include <atomic>

namespace Nuvrel::System
{
namespace
{

class CPerformanceCounter final : public IClock
{
public:
    std::int64_t GetTicks() const override { return Native::ReadCounter(); }
    std::int64_t GetFrequency() const override { return Native::GetCounterFrequency(); }
};

// Constant initialization makes both usable from the constructors of other static objects,
// whatever their order.
constinit const CPerformanceCounter performanceCounter;
constinit std::atomic<const IClock*> current{&performanceCounter};

} // namespace

const IClock& GetClock()
{
    return *current;
}

void SetClock(const IClock* replacement)
{
    current = replacement ? replacement : &performanceCounter;
}

} // namespace Nuvrel::System
