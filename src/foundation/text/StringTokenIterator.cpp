/*
 * Walks a text by the positions of the current token, whose characters are kept in the base class.
 * A step forward starts one past the separator at tokenStop, and a step back ends at the separator
 * just before tokenStart. Once the end is reached, Next and Previous stay there, and only First or
 * Last starts a new walk.
 */
#include "foundation/text/StringTokenIterator.h"

namespace Nuvrel::Core
{
CStringTokenIterator::CStringTokenIterator(const CCharString& text, char separatorCharacter)
    : source(text), separator(separatorCharacter)
{
}

void CStringTokenIterator::First()
{
    if (source.IsEmpty())
        SetEnd();
    else
        SelectTokenFrom(0);
}

void CStringTokenIterator::Last()
{
    if (source.IsEmpty())
        SetEnd();
    else
        SelectTokenUpTo(source.GetLength());
}

void CStringTokenIterator::Next()
{
    // A separator at the very end is still followed by a token: in "a;" the first token stops at
    // 1, below the length of 2, so an empty one is selected at 2.
    if (atEnd || tokenStop >= source.GetLength())
        SetEnd();
    else
        SelectTokenFrom(tokenStop + 1);
}

void CStringTokenIterator::Previous()
{
    if (atEnd || tokenStart == 0)
        SetEnd();
    else
        SelectTokenUpTo(tokenStart - 1);
}

void CStringTokenIterator::SetEnd()
{
    Clear();
    atEnd = true;
}

void CStringTokenIterator::SelectTokenFrom(int start)
{
    const int following = source.Find(separator, start);
    Select(start, following == notFound ? source.GetLength() : following);
}

void CStringTokenIterator::SelectTokenUpTo(int stop)
{
    const int preceding = stop > 0 ? source.FindReverse(separator, stop - 1) : notFound;
    Select(preceding == notFound ? 0 : preceding + 1, stop);
}

void CStringTokenIterator::Select(int start, int stop)
{
    tokenStart = start;
    tokenStop = stop;
    atEnd = false;
    // The last argument is the position of the final character, not one past it, so an empty token
    // passes an end just below its start.
    SetSubstring(source, start, stop - 1);
}

std::vector<CCharString> SplitTokens(const CCharString& text, char separator)
{
    std::vector<CCharString> tokens;
    CStringTokenIterator iterator(text, separator);
    for (iterator.First(); !iterator.IsEnd(); iterator.Next())
        tokens.push_back(iterator.GetToken());
    return tokens;
}
} // namespace Nuvrel::Core
