#pragma once

#include "graphics/surfaces/PenStyle.h"

#include <cstdint>
#include <initializer_list>

namespace Nuvrel::Graphics
{

/// Which pixels of a line a pen style draws, in GDI's lengths for thin pens: dashes of 18 with gaps of 6, dots of 3
/// with gaps of 3, and the two mixtures of dashes of 9 with dots of 3.
///
/// A pixel is counted by its place along the major axis of its line, from the target's edge, and not from the start
/// of the line. The pattern so runs on unbroken across the short segments of a polyline, whichever way each of them
/// is drawn, and a pixel that two segments share is drawn by both or by neither.
class CDashPattern
{
public:
    /// Solid.
    constexpr CDashPattern() = default;

    constexpr explicit CDashPattern(EPenStyle style)
    {
        switch (style)
        {
        case EPenStyle::Dash:
            Append({18, 6});
            break;
        case EPenStyle::Dot:
            Append({3, 3});
            break;
        case EPenStyle::DashDot:
            Append({9, 6, 3, 6});
            break;
        case EPenStyle::DashDotDot:
            Append({9, 3, 3, 3, 3, 3});
            break;
        default:
            break;
        }
    }

    constexpr bool IsSolid() const { return period == 0; }

    /// The place may be any number, negative ones included.
    constexpr bool Draws(int place) const
    {
        if (period == 0)
        {
            return true;
        }
        const int phase = (place % period + period) % period;
        return (pattern >> phase & 1u) != 0;
    }

private:
    /// Alternate lengths of ink and gap, starting with ink.
    constexpr void Append(std::initializer_list<int> lengths)
    {
        bool ink = true;
        for (const int length : lengths)
        {
            for (int pixel = 0; pixel < length; ++pixel, ++period)
            {
                pattern |= static_cast<std::uint32_t>(ink) << period;
            }
            ink = !ink;
        }
    }

    std::uint32_t pattern = 0; ///< A bit for each pixel of one period, the first in the lowest bit.
    int period = 0;
};

} // namespace Nuvrel::Graphics
