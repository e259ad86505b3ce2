#pragma once

#include "foundation/text/CharString.h"

#include <vector>

namespace Nuvrel::Core
{
/// Walks the tokens between the separators of a text, in either direction.
///
/// A text with n separators has n + 1 tokens, any of which may be empty; an empty text has none. The iterator is itself
/// the current token, so a walk reuses one buffer. Start with `First` or `Last`.
class CStringTokenIterator final : public CCharString
{
public:
    /// The text must outlive the iterator.
    CStringTokenIterator(const CCharString& text, char separatorCharacter);
    CStringTokenIterator(CCharString&&, char) = delete;

    void First();
    void Last();

    /// Does nothing at the end.
    void Next();

    /// Does nothing at the end.
    void Previous();

    /// True once the walk has run off either side of the text.
    [[nodiscard]] bool IsEnd() const { return atEnd; }
    void SetEnd();

    /// Empty at the end.
    [[nodiscard]] const CCharString& GetToken() const { return *this; }

private:
    void SelectTokenFrom(int start);
    void SelectTokenUpTo(int stop);
    void Select(int start, int stop);

    const CCharString& source;
    char separator;
    int tokenStart = 0;
    int tokenStop = 0; ///< The position of the separator or the NUL that follows the token.
    bool atEnd = false;
};

/// All the tokens that a `CStringTokenIterator` walks, in order.
[[nodiscard]] std::vector<CCharString> SplitTokens(const CCharString& text, char separator);
} // namespace Nuvrel::Core
