#pragma once

#include <chrono>

namespace Nuvrel::Testing
{
/// Every test is ended after two minutes, as one that hangs. A test whose work takes long by design, at a pace set by
/// the machine rather than by what it checks, gives itself the time that it needs, counted from its start. Only on the
/// thread that runs the test.
void AllowTestTime(std::chrono::seconds limit);
} // namespace Nuvrel::Testing
