/*
 * Finds the files that an attribute names for a picture and its masks, and loads them through the
 * skin's resources manager. LoadNamedImage and LoadStateImage only assemble the parts of the name,
 * and LoadImageAttribute does the work for both. A picture that was found but could not be loaded
 * leads to a warning, and the result then has a null image.
 */
#include "skinui/attributes/ImageAttributes.h"

#include "foundation/system/FileLoad.h"

namespace Nuvrel::AppEngine
{
namespace
{

const char* GetTextOrNull(const CSkinFileLocator::OptionalPath& path)
{
    return path ? path->GetCString() : nullptr;
}

/// In the words of the warnings of cursors.
void WarnOfMissingPicture(const CElement& element, const Core::CFilePath& path)
{
    // Only this copy is made relative, for display; the check below needs the path as it was
    // given.
    Core::CFilePath shown = path;
    shown.MakeRelative(element.GetContext().GetParser().GetPublicState().rootFolder);
    const bool outside = System::CFileLoad::Check(path) == System::CFileLoad::ERefusal::OutsideFolder;
    element.GetContext().Log(Core::MessageLevel::Warning,
                             Core::CCharString("'") + shown + "': could not load picture" +
                                 (outside ? ", since its path leaves the skin's folder" : "") +
                                 ". Nothing is drawn in its place.");
}

} // namespace

CLoadedImage LoadImageAttribute(const CElement& element, const ImageNameParts& parts)
{
    CSkinParser& parser = element.GetContext().GetParser();
    const CElement::Attributes& attributes = element.GetAttributes();
    const auto path = parser.FindFilePathByTruncatedNameParts(attributes, parts);
    const auto maskPath = parser.FindFilePathByNamePartsAndSuffixes(attributes, parts, {"_mask"});
    const auto mouseMaskPath = parser.FindFilePathByNamePartsAndSuffixes(attributes, parts, {"_mouse", "_mask"});

    GUI::CResourcesManager& resources = element.GetContext().GetResources();
    CLoadedImage loaded;
    // This load comes before the choice of the mouse mask, because it also sets `hasAlpha`, on
    // which that choice depends.
    loaded.image = resources.LoadImageWithMask(GetTextOrNull(path), GetTextOrNull(maskPath), &loaded.hasAlpha);
    // A load tells of each file once, whatever its spellings, and of those that its budget refused in one message.
    if (path && !loaded.image && resources.IsUntoldFailure(path->GetCString()))
        WarnOfMissingPicture(element, *path);
    loaded.mouseMask = loaded.hasAlpha && !mouseMaskPath ? resources.LoadAlphaMask(GetTextOrNull(path))
                                                         : resources.LoadMask(GetTextOrNull(mouseMaskPath));
    return loaded;
}

CLoadedImage LoadNamedImage(const CElement& element, const char* name)
{
    return LoadImageAttribute(element, {name});
}

CLoadedImage LoadStateImage(const CElement& element, ImageNameParts parts, const CImageState& state)
{
    // `parts` is a copy, so {"thumb_image"} becomes {"thumb_image", "_hover"} for this state alone
    // and the caller's list stays fit for the next one.
    if (state.suffix)
        parts.push_back(state.suffix);
    return LoadImageAttribute(element, parts);
}

} // namespace Nuvrel::AppEngine
