#include "skinui/factory/FontElements.h"

#include "gui/resources/PrivateFonts.h"

namespace Nuvrel::AppEngine
{
namespace
{

bool StartLoadFont(CSkinBuildContext& context, const Containers::IConstNamedAttributes& attributes)
{
    const auto path = context.GetParser().GetFilePathAttribute(attributes, "file");
    if (!path)
        return context.Fail(R"(Cannot load font. "file" attribute missing.)");

    // The system counts how often a file was added. Removing it first would take it from the other open skins.
    if (!GUI::AddPrivateFont(*path))
        return context.Fail(Core::CCharString("Could not load font ") + *path);

    context.GetSkinUI().AddFontFile(*path);
    return true;
}

constexpr CSkinElement elements[] = {{"LOAD_FONT", StartLoadFont}};

} // namespace

SkinElementFamily GetFontElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
