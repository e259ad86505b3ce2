#pragma once

/// The one way in to <windows.h>.
///
/// The platform turns several everyday names into macros, which would rename our methods in just those files that
/// include it. They are removed here; call the platform's functions by their full names, such as GetObjectA.

#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#undef CreateWindow
#undef DrawText
#undef GetMessage
#undef GetObject
#undef LoadImage
#undef RegisterClass
#undef UnregisterClass
