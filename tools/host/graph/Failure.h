#pragma once

#include "foundation/system/windows/Win32.h"

#include <cstdio>
#include <stdexcept>
#include <string>

// The host reports what stops it by throwing std::runtime_error, with one line for the user.

namespace Host
{

/// The message, followed by the result code.
inline std::string Describe(const std::string& message, HRESULT result)
{
    char code[sizeof " (error 0x00000000)"];
    std::snprintf(code, sizeof code, " (error 0x%08lX)", static_cast<unsigned long>(result));
    return message + code;
}

inline void Require(HRESULT result, const std::string& messageOnFailure)
{
    if (FAILED(result))
        throw std::runtime_error(Describe(messageOnFailure, result));
}

} // namespace Host
