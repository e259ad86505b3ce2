#pragma once

namespace Nuvrel::Testing
{

/// Counts the GDI objects that this process gains from now on, to prove that a path leaks none.
///
/// The system and the default font make a few objects on first use, so run the path once before counting.
class CGdiObjectCounter
{
public:
    CGdiObjectCounter();

    /// Negative if more were deleted than made.
    int GetCount() const;

private:
    int atStart;
};

} // namespace Nuvrel::Testing
