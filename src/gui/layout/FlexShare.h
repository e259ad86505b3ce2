#pragma once

#include "gui/layout/Axis.h"

namespace Nuvrel::Layout
{

/// Deals a spare length out in whole pixels, in proportion to flex.
///
/// What rounding takes from one share is carried to the next, so the shares add up to the spare length.
class CFlexShare
{
public:
    /// The spare length may be negative. With a total flex of 0 every share is 0.
    CFlexShare(Length spare, float totalFlex) : perUnit(totalFlex != 0 ? static_cast<float>(spare) / totalFlex : 0) {}

    /// The share of the next taker. One without flex gets nothing, and leaves the carry to those after it.
    int Take(float flex)
    {
        if (flex == 0)
            return 0;

        const float amount = flex * perUnit + carry;
        const int share = Core::RoundToInt(amount);
        carry = amount - static_cast<float>(share);
        return share;
    }

private:
    float perUnit;
    float carry = 0;
};

} // namespace Nuvrel::Layout
