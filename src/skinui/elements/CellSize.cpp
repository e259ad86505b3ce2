/*
 * Reads "width" and "height" independently, so that width="120" alone, over a natural size of 50
 * by 40, gives 120 by 40.
 */
#include "skinui/elements/CellSize.h"

namespace Nuvrel::AppEngine
{

Core::C2DSize ReadSize(const CElement& element, const Core::C2DSize& natural)
{
    return {element.FindInt("width").value_or(natural.width), element.FindInt("height").value_or(natural.height)};
}

CCellSize ReadGivenSize(const CElement& element)
{
    return {
        .size = ReadSize(element), .autoWidth = !element.FindInt("width"), .autoHeight = !element.FindInt("height")};
}

} // namespace Nuvrel::AppEngine
