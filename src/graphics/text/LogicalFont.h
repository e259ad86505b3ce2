#pragma once

#include "foundation/system/windows/Win32.h"
#include "graphics/text/FontDescription.h"

namespace Nuvrel::Graphics
{

/// A description in GDI's terms. The face name is cut to 31 characters.
LOGFONTA ToLogicalFont(const IFontDescription& description);

/// The description of a GDI font; the default one for a null or invalid handle.
CFontDescription DescribeFont(HFONT font);

/// The escapement alone, in degrees, of the font that is selected into a context.
float GetSelectedEscapement(HDC context);

} // namespace Nuvrel::Graphics
