#pragma once

/// The way in to OpenGL 1.1 and its utility library, which need the platform's header first.

#include "foundation/system/windows/Win32.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
