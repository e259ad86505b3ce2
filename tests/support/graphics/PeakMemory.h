#pragma once

#include <cstdint>

namespace Nuvrel::Testing
{

/// The most memory that the process has held in its working set at once, in bytes.
std::int64_t GetPeakWorkingSet();

} // namespace Nuvrel::Testing
