/*
 * Reads a skin file twice with one parser, swapping the handlers in between. PreParse runs the
 * recording handlers and remembers the path; Parse calls it unless that path matches, then hands
 * over to RunSecondPass, which builds. PreParse opens the file session and the XML session, and
 * Parse closes both after the second pass, so RunSecondPass relies on a PreParse that succeeded.
 * Within the second pass, rootCell carries the result of StartSkin to EndSkin.
 */
#include "skinui/factory/SkinUIFactory.h"

#include "SkinEngine/parser/ExpansionBudget.h"
#include "graphics/images/PictureLimits.h"
#include "skinui/factory/SkinRootElement.h"

#include "SkinEngine/SkinLimits.h"
#include "foundation/system/FileLoad.h"

#include <string>
#include <utility>

namespace Nuvrel::AppEngine
{
namespace
{
constexpr const char* ParsingFailed = "Fatal error: skin parsing failed";
} // namespace

CSkinUIFactory::CSkinUIFactory(Core::IMessageLog& log, CSkinParser& skinParser, ISkinWindow& skinWindow,
                               GUI::CResourcesManager& resources)
    : parser(skinParser), window(skinWindow), handler(log, skinParser, skinWindow.GetSkinUI(), resources)
{
}

bool CSkinUIFactory::RegisterCustomActionFactory(const char* typeName, Core::TOwnership<ICustomActionFactory> factory)
{
    return GetModelFactory().RegisterCustomActionFactory(typeName, std::move(factory));
}

void CSkinUIFactory::RegisterCustomWidgetFactory(const char* elementName,
                                                 Core::TOwnership<const ICustomWidgetFactory> factory)
{
    handler.RegisterCustomWidgetFactory(elementName, std::move(factory));
}

bool CSkinUIFactory::PreParse(Core::CTextView path)
{
    // A load begins here. The author of a skin may have added or removed pictures since it was last read.
    window.BeginLoad();
    parser.ClearFileExistenceCache();
    // Replaces the session of a load that was never finished, so each first pass starts with a new
    // budget, while an XML session that is still open is kept.
    files.emplace(Limits::MaxReadBytes);
    if (!reading)
        reading.emplace();
    const System::CFileLoad pass(*files);

    BeginPass("Pre-Parsing the model...");
    handler.RegisterPreParseHandlers();
    parser.RegisterStartHandler(SkinRootName,
                                std::bind_front(StartElement<PreParseSkinRoot>, std::ref(handler.GetContext())));

    // Cleared before parsing, so that a failure leaves no older path to match: after a good pass
    // over A and a failed one over B, Parse(A) runs both passes again.
    preParsedPath.reset();
    if (!parser.ParseFile(path))
        return handler.GetContext().Fail(ParsingFailed);
    preParsedPath.emplace(path);
    return true;
}

bool CSkinUIFactory::Parse(Core::CTextView path)
{
    // A first pass that fails has said so.
    if (!IsPreParsed(path) && !PreParse(path))
        return false;
    // One first pass serves one second pass. The session is released below, so a path left here
    // would let the next Parse skip PreParse and use an empty `files`.
    preParsedPath.reset();
    const bool parsed = RunSecondPass(path);
    files.reset();
    reading.reset();
    return parsed || handler.GetContext().Fail(ParsingFailed);
}

bool CSkinUIFactory::RunSecondPass(Core::CTextView path)
{
    const System::CFileLoad pass(*files);
    const GUI::CResourcesManager::CLoadBudget pictures(handler.GetContext().GetResources());
    BeginPass("Parsing the skin...");
    handler.RegisterHandlers();
    parser.RegisterStartHandler(SkinRootName, this, &CSkinUIFactory::StartSkin);
    parser.RegisterEndHandler(SkinRootName, this, &CSkinUIFactory::EndSkin);
    const bool parsed = parser.ParseFile(path);
    // Refused pictures give a warning and do not change the result, so a skin can load without
    // some of them.
    if (const int refused = pictures.GetRefusedCount(); refused > 0)
    {
        handler.GetContext().Log(Core::MessageLevel::Warning,
                                 Core::CCharString("The skin's pictures together are too large: ") +
                                     CExpansionBudget::FormatAmount(refused) + " of them were not loaded (at most " +
                                     CExpansionBudget::FormatAmount(Graphics::maxLoadPicturePixels) +
                                     " pixels together).");
    }
    return parsed;
}

void CSkinUIFactory::Reset()
{
    preParsedPath.reset();
    files.reset();
    reading.reset();
    rootCell = nullptr;
    handler.RestoreState({});
    handler.Reset();
}

void CSkinUIFactory::BeginPass(const char* message)
{
    handler.GetContext().Log(Core::MessageLevel::Info, message);
    // Handlers of the previous pass go first, so a pass must register its own after this call.
    parser.ResetHandlers();
    parser.SetRootElement(SkinRootName);
    GetModelFactory().ApplyDefines();
}

bool CSkinUIFactory::StartSkin(const Attributes& attributes)
{
    handler.OpenScope();
    const CElement element(handler.GetContext(), attributes);
    rootCell = &BuildSkinRoot(element, window);
    return element.Succeeded();
}

bool CSkinUIFactory::EndSkin()
{
    // The root cell becomes the current group before the widgets are built, and the exchange
    // leaves no pointer behind for the next load.
    handler.RestoreState({.scope = {.groupCell = std::exchange(rootCell, nullptr)}});
    return handler.BuildWidgets();
}

} // namespace Nuvrel::AppEngine
