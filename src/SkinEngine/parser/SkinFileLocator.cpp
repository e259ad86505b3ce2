/*
 * Turns the attributes that name files into paths under the root folder, and searches for the
 * first variant that exists. The lookups all end in the free `GetFilePathAttribute`. The searches
 * build on each other: the truncating one calls the one with suffixes, which hands each candidate
 * list to `FindFilePathByNameParts`, and that asks `CheckFileExists`.
 */
#include "SkinEngine/parser/SkinFileLocator.h"

#include "foundation/system/FileLoad.h"
#include "foundation/system/Files.h"

#include <span>

namespace Nuvrel::AppEngine
{
namespace
{
// Writing and reading share these keys, so state stored under one spelling is not found under
// another.
constexpr const char* RootFolderKey = "rootFilePath";
constexpr const char* CurrentFileKey = "currentFile";

using OptionalPath = CSkinFileLocator::OptionalPath;

Core::CCharString Join(std::span<const char* const> parts)
{
    Core::CCharString joined;
    for (const char* part : parts)
        joined += part;
    return joined;
}
} // namespace

OptionalPath GetFilePathAttribute(const Containers::IConstNamedAttributes& attributes, CAttributeName name,
                                  Core::CTextView folder)
{
    const char* value = attributes.GetAttribute(name);
    if (!value)
        return std::nullopt;

    // Steps back that stay inside the folder are taken here. A path that climbs out of it keeps its `..`, for which no
    // reader opens it: it is as missing as a file that is not there, and is named as such.
    Core::CFilePath inside(value);
    // `ResolveDotSteps` works on `inside` itself, so the fallback builds a new path from the
    // value. "a/../b.png" becomes "b.png" in the folder, while "../b.png" keeps its step.
    Core::CFilePath path = Core::CFilePath(folder) / (inside.ResolveDotSteps() ? inside : Core::CFilePath(value));
    path.Normalize();
    return path;
}

bool CSkinFileLocator::CPublicState::Serialize(Serialization::IWriteDataStream& stream) const
{
    // Done before the `&&` below, so that a failure here does not skip the writing of the file.
    const bool folderWritten = stream.WriteString(RootFolderKey, rootFolder.GetCString());
    return stream.WriteString(CurrentFileKey, currentFile.GetCString()) && folderWritten;
}

bool CSkinFileLocator::CPublicState::DeSerialize(const Serialization::IReadDataStream& stream)
{
    const bool folderRead = stream.ReadString(RootFolderKey, rootFolder);
    const bool fileRead = stream.ReadString(CurrentFileKey, currentFile);
    // An incremental stream may lack either key, so there a failed read is no error.
    return (folderRead && fileRead) || stream.IsIncremental();
}

OptionalPath CSkinFileLocator::GetFilePathAttribute(const Attributes& attributes, CAttributeName name) const
{
    // The qualifier is needed: inside the class, the plain name finds the members and hides the
    // free function.
    return AppEngine::GetFilePathAttribute(attributes, name, publicState.rootFolder);
}

OptionalPath CSkinFileLocator::GetJoinedFilePathAttribute(const Attributes& attributes, const NameParts& parts) const
{
    return GetFilePathAttribute(attributes, Join(parts));
}

OptionalPath CSkinFileLocator::GetFilePathAttributeVariant(const Attributes& attributes, Core::CTextView name,
                                                           Core::CTextView nameSuffix, Core::CTextView fileSuffix) const
{
    const Core::CCharString plainName(name);
    // The attribute's own file is taken as written; `fileSuffix` is added only on the fallback.
    // With "_mask" as both suffixes and only image="knob.png" given, the result is
    // "knob_mask.png".
    if (OptionalPath variant = GetFilePathAttribute(attributes, plainName + nameSuffix))
        return variant;

    OptionalPath path = GetFilePathAttribute(attributes, plainName);
    if (path)
        path->InsertBeforeExtension(fileSuffix);
    return path;
}

OptionalPath CSkinFileLocator::FindFilePathByNameParts(const Attributes& attributes, const NameParts& parts)
{
    // Stops at one part, since an attribute needs a name; an empty list finds nothing. For
    // {"image", "_hover", "_pressed"} with image_hover="h.png", "h_pressed.png" is tried before
    // anything made from `image`.
    for (std::size_t inName = parts.size(); inName > 0; --inName)
    {
        OptionalPath path = GetFilePathAttribute(attributes, Join(std::span(parts).first(inName)));
        if (!path)
            continue;

        path->InsertBeforeExtension(Join(std::span(parts).subspan(inName)));
        if (CheckFileExists(*path))
            return path;
    }
    return std::nullopt;
}

OptionalPath CSkinFileLocator::FindFilePathByTruncatedNameParts(const Attributes& attributes, const NameParts& parts)
{
    // One suffix has to be passed: with an empty list the inner loop would have no round, and no
    // shorter name would be tried.
    return FindFilePathByNamePartsAndSuffixes(attributes, parts, {""});
}

OptionalPath CSkinFileLocator::FindFilePathByNamePartsAndSuffixes(const Attributes& attributes, const NameParts& parts,
                                                                  const NameParts& suffixes)
{
    // Returned even if the file is missing, so a variant named in full is not quietly replaced by
    // a plainer one.
    if (OptionalPath named = GetFilePathAttribute(attributes, Join(parts) + Join(suffixes)))
        return named;

    // Parts {"image", "_hover"} with suffixes {"_a", "_b"} give the candidates image_hover_a_b,
    // image_hover_b, image_a_b and image_b, in that order.
    for (auto partsEnd = parts.end(); partsEnd != parts.begin(); --partsEnd)
    {
        for (auto firstSuffix = suffixes.begin(); firstSuffix != suffixes.end(); ++firstSuffix)
        {
            NameParts candidate(parts.begin(), partsEnd);
            candidate.insert(candidate.end(), firstSuffix, suffixes.end());
            if (OptionalPath path = FindFilePathByNameParts(attributes, candidate))
                return path;
        }
    }
    return std::nullopt;
}

bool CSkinFileLocator::CheckFileExists(Core::CTextView path)
{
    if (path.empty())
        return false;

    // One lookup both finds and reserves the entry, and only a new one asks the disk. A missing
    // file is remembered too, so one created later is not seen until `ClearFileExistenceCache`.
    const auto [entry, isNew] = existingFiles.try_emplace(Core::CCharString(path));
    if (isNew)
        entry->second = System::IsPlainFile(path);
    // Where the file really lies depends on the folder of the load; the load remembers its answer.
    return entry->second && System::CFileLoad::Check(path) == System::CFileLoad::ERefusal::None;
}
} // namespace Nuvrel::AppEngine
