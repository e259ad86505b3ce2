#pragma once

namespace Nuvrel::Graphics
{

/// Where a text sits along one axis of its rectangle.
enum class ETextAlignment
{
    Start = 0, ///< Top or left.
    Center = 1,
    End = 2 ///< Bottom or right.
};

/// How a text is laid out in a rectangle.
struct CTextFormat
{
    bool singleLine = false;
    bool wordBreak = false;
    ETextAlignment verticalAlignment = ETextAlignment::Start; ///< Applies to a single line only.
    ETextAlignment horizontalAlignment = ETextAlignment::Start;

    bool operator==(const CTextFormat&) const = default;
};

} // namespace Nuvrel::Graphics
