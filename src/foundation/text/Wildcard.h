#pragma once

#include "foundation/text/TextView.h"

namespace Nuvrel::Core
{
/// Whether the whole of `text` matches `pattern`, in which '*' stands for any run of characters, also an empty one.
///
/// There is no other wildcard and no escape. Text and pattern both end at their first `terminator`. Without
/// `caseSensitive`, A to Z match a to z.
[[nodiscard]] bool WildcardMatch(CTextView text, CTextView pattern, bool caseSensitive = true, char terminator = '\0');

/// Whether a text is a pattern rather than a plain name.
[[nodiscard]] bool HasWildcard(CTextView text);
} // namespace Nuvrel::Core
