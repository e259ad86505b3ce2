#pragma once

#include "foundation/text/CharString.h"

namespace Nuvrel::Core
{

/// The path of a file or folder in Windows notation, on every platform. Its operations only work on the text.
///
/// The separator is the backslash; Normalize accepts the slash as well.
class CFilePath : public CCharString
{
public:
    static constexpr char Separator = '\\';

    using CCharString::CCharString;

    CFilePath() = default;
    CFilePath(CCharString text) : CCharString(std::move(text)) {}

    /// True for `\\server...` and `C:\name...`. A bare `C:\` does not count.
    bool IsAbsolute() const;

    /// Up to and including the last separator; empty if there is none.
    CFilePath GetFolder() const;

    /// The last component that is not empty.
    CCharString GetFileName() const;

    /// The file name up to its last dot.
    CCharString GetBaseName() const;

    /// From the last dot on, if that follows the last separator; else empty.
    CCharString GetExtension() const;

    /// Leaves an empty path empty.
    void EnsureTrailingSeparator();
    void AppendComponent(CTextView name);

    /// A copy with one more component: `folder / "Skins" / "default.xml"`.
    friend CFilePath operator/(CFilePath folder, CTextView name)
    {
        folder.AppendComponent(name);
        return folder;
    }

    /// Does nothing to a path without an extension.
    void InsertBeforeExtension(CTextView text);

    void ToForwardSlashes();

    /// Turns slashes into separators, and each run of separators into one, except the pair that starts a network path.
    void Normalize();

    /// `..`, and what Windows takes for it: dots and spaces alone, as `...` or `.. `.
    static bool IsClimbingStep(CTextView step);

    /// Normalizes, then takes out the `.` steps and each `..` with the step before it, as in a path relative to a
    /// folder. False, and the path only normalized, if a `..` would climb above the path's start, or a step of dots and
    /// spaces is anything but `.` or `..`: then the path leaves the folder, or Windows would make of it what the text
    /// does not say.
    bool ResolveDotSteps();

    /// Normalizes, then goes up one level. The result ends in a separator only if the path did.
    void RemoveLastComponent();

    /// Puts the normalized folder in front. False, and no change, if the path is absolute already.
    bool MakeAbsolute(CTextView baseFolder);

    /// Normalizes, then takes the folder off the front, whatever its case. False if the path is not inside it.
    bool MakeRelative(CTextView baseFolder);

private:
    int FindExtension() const;
};

} // namespace Nuvrel::Core
