#pragma once

namespace Nuvrel::Graphics
{

/// Answers through a pointer that is null if the caller does not want to know.
inline void Report(bool* result, bool value)
{
    if (result)
    {
        *result = value;
    }
}

} // namespace Nuvrel::Graphics
