/*
 * Takes paths apart and joins them by looking for backslashes. The queries take the text as it
 * stands, so text with slashes should go through Normalize first; only the search for an extension
 * knows both separators. ResolveDotSteps, RemoveLastComponent and MakeRelative normalize the path
 * themselves, and the first and last leave it so even when they return false. After
 * ToForwardSlashes the other queries find no separators until the path is normalized again.
 */
#include "foundation/system/FilePath.h"

#include <algorithm>
#include <vector>

namespace Nuvrel::Core
{
namespace
{

constexpr std::string_view networkPrefix = R"(\\)";
constexpr std::string_view afterDriveLetter = R"(:\)";

CFilePath Normalized(CTextView text)
{
    CFilePath path(text);
    path.Normalize();
    return path;
}

} // namespace

bool CFilePath::IsAbsolute() const
{
    const std::string_view path = GetView();
    const bool onNetwork = path.size() > networkPrefix.size() && path.starts_with(networkPrefix);
    // Four characters at least, so `C:\a` counts; the first one is not checked to be a letter.
    const bool onDrive = path.size() > 1 + afterDriveLetter.size() && path.substr(1).starts_with(afterDriveLetter);
    return onNetwork || onDrive;
}

CFilePath CFilePath::GetFolder() const
{
    return GetView().substr(0, FindReverse(Separator) + 1);
}

CCharString CFilePath::GetFileName() const
{
    std::string_view path = GetView();
    // `C:\Skins\` gives `Skins`, whereas GetFolder gives all of that path back.
    while (path.ends_with(Separator))
    {
        path.remove_suffix(1);
    }
    const std::size_t separator = path.rfind(Separator);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

CCharString CFilePath::GetBaseName() const
{
    const CCharString name = GetFileName();
    // Without a dot, rfind gives npos and the whole name stays; `a.tar.gz` gives `a.tar`.
    return name.GetView().substr(0, name.GetView().rfind('.'));
}

CCharString CFilePath::GetExtension() const
{
    const int dot = FindExtension();
    return dot == notFound ? std::string_view() : GetView().substr(dot);
}

void CFilePath::EnsureTrailingSeparator()
{
    if (!IsEmpty() && !GetView().ends_with(Separator))
    {
        *this += Separator;
    }
}

void CFilePath::AppendComponent(CTextView name)
{
    const CCharString component(name); // The name may lie in this path, whose buffer is about to change.
    // An empty name adds just the separator, and an empty path gets none, so that `a` appended to
    // it stays relative.
    EnsureTrailingSeparator();
    Append(component);
}

void CFilePath::InsertBeforeExtension(CTextView text)
{
    if (const int dot = FindExtension(); dot != notFound)
    {
        Insert(text, dot);
    }
}

void CFilePath::ToForwardSlashes()
{
    ReplaceAll("\\", "/");
}

void CFilePath::Normalize()
{
    ReplaceAll("/", "\\");

    // Starting with the pair makes the loop skip the path's own leading separators: `\\\server`
    // becomes `\\server`.
    std::string normalized(GetView().starts_with(networkPrefix) ? networkPrefix : "");
    for (const char character : GetView())
    {
        if (character != Separator || !normalized.ends_with(Separator))
        {
            normalized += character;
        }
    }
    Set(normalized);
}

bool CFilePath::IsClimbingStep(CTextView step)
{
    return std::ranges::count(step, '.') >= 2 && step.find_first_not_of(". ") == std::string_view::npos;
}

bool CFilePath::ResolveDotSteps()
{
    Normalize();
    const std::string_view path = GetView();
    const std::size_t firstStep = path.find_first_not_of(Separator);
    // Leading separators are kept outside the steps; min covers a path that has nothing else.
    std::string resolved(path.substr(0, std::min(firstStep, path.size())));
    // The length of `resolved` before each kept step, to which a `..` cuts it back: in `a\b\..\c`
    // the starts are 0 and 2, and the `..` leaves `a\`.
    std::vector<std::size_t> stepStarts;
    for (std::size_t start = resolved.size(); start < path.size();)
    {
        const std::size_t end = std::min(path.find(Separator, start), path.size());
        const std::string_view step = path.substr(start, end - start);
        start = end + 1;
        // Must come before IsClimbingStep, which is true for `..` as well.
        if (step == "..")
        {
            if (stepStarts.empty())
            {
                return false;
            }
            resolved.resize(stepStarts.back());
            stepStarts.pop_back();
        }
        else if (IsClimbingStep(step))
        {
            return false;
        }
        else if (step != ".")
        {
            stepStarts.push_back(resolved.size());
            (resolved += step) += Separator;
        }
    }
    // Kept steps each end in a separator, so the last goes if the path had none. With no step
    // kept, only the leading separators remain, and they must stay.
    if (!stepStarts.empty() && !path.ends_with(Separator))
    {
        resolved.pop_back();
    }
    Set(resolved);
    return true;
}

void CFilePath::RemoveLastComponent()
{
    Normalize();
    // `a\b\` becomes `a\`, and `a\b` becomes `a`.
    if (GetView().ends_with(Separator))
    {
        Truncate(GetLength() - 1);
        Truncate(FindReverse(Separator) + 1);
    }
    else
    {
        Truncate(FindReverse(Separator));
    }
}

bool CFilePath::MakeAbsolute(CTextView baseFolder)
{
    if (IsAbsolute())
    {
        return false;
    }
    *this = Normalized(baseFolder) / *this;
    return true;
}

bool CFilePath::MakeRelative(CTextView baseFolder)
{
    // With its separator, `C:\Skin` does not match `C:\Skins\a`; Normalize removes a doubled one.
    CFilePath prefix = Normalized(CCharString(baseFolder) + "\\");
    prefix.MakeLower();

    Normalize();
    // Only copies are lowered, so that what remains keeps its case.
    CCharString path = *this;
    path.MakeLower();
    if (!path.GetView().starts_with(prefix))
    {
        return false;
    }
    Set(GetView().substr(prefix.GetLength()));
    return true;
}

int CFilePath::FindExtension() const
{
    const std::size_t last = GetView().find_last_of("./\\");
    return last != std::string_view::npos && GetView()[last] == '.' ? static_cast<int>(last) : notFound;
}

} // namespace Nuvrel::Core
