#include "skinui/attributes/ImageAttributes.h"

namespace Nuvrel::AppEngine
{
namespace
{

const char* GetTextOrNull(const CSkinFileLocator::OptionalPath& path)
{
    return path ? path->GetCString() : nullptr;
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
    loaded.image = resources.LoadImageWithMask(GetTextOrNull(path), GetTextOrNull(maskPath), &loaded.hasAlpha);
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
    if (state.suffix)
        parts.push_back(state.suffix);
    return LoadImageAttribute(element, parts);
}

} // namespace Nuvrel::AppEngine
