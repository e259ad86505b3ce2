#pragma once

#include "gui/layout/Axis.h"

namespace Nuvrel::Layout
{

/// Where something lies within a larger space. Skins see these numbers.
enum class Alignment
{
    Start = 0, ///< Left or top.
    Center = 1,
    End = 2 ///< Right or bottom.
};

/// How much of the spare length lies before something that is so aligned.
constexpr Length GetLeadingSpace(Alignment alignment, Length spare)
{
    switch (alignment)
    {
    case Alignment::Center:
        return spare / 2;
    case Alignment::End:
        return spare;
    default:
        return 0;
    }
}

} // namespace Nuvrel::Layout
