#include "SkinEngine/factory/SkinModelFactory.h"

#include "SkinEngine/connections/ExposedOptions.h"
#include "SkinEngine/elements/CollectionElements.h"
#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/factory/SkinModelCollectionItemFactory.h"
#include "SkinEngine/model/ForEachObject.h"
#include "foundation/text/StringTokenIterator.h"
#include "foundation/values/ScopedValue.h"

namespace Nuvrel::AppEngine
{
using namespace ModelVocabulary;
using Core::CCharString;
using Core::MessageLevel;

namespace
{
constexpr const char* ParsingFailed = "Fatal error: model parsing failed";

/// Registers one of the two handlers of every element that has no content.
void RegisterElements(CElementContext& context, CModelElement::Handler CModelElement::*pass)
{
    for (const auto family : {GetObjectElements(), GetLinkElements(), GetActionElements(), GetIdListElements()})
    {
        for (const CModelElement& element : family)
            context.GetParser().RegisterStartHandler(element.name, std::bind_front(element.*pass, std::ref(context)));
    }
}
} // namespace

const char* CSkinModelFactory::GetLanguageVersion()
{
    return LanguageVersion;
}

CSkinModelFactory::CSkinModelFactory(Core::IMessageLog& messageLog, CSkinParser& skinParser, ISkinModel& target,
                                     ISkinModel* host, IScriptHost* scripts)
    : CElementContext(messageLog, skinParser, target, host, scripts)
{
    RegisterHandlers();

    // The content of an item has no root, even if it includes a file that starts with MODEL.
    if (!host)
        RegisterRootHandlers();
}

// The passes

bool CSkinModelFactory::PreParse(Core::CTextView path)
{
    return RunPreParse([&] { return GetParser().ParseFile(path); });
}

bool CSkinModelFactory::PreParseMemory(Core::CTextView text)
{
    return RunPreParse([&] { return ReadText(text); });
}

bool CSkinModelFactory::Parse(Core::CTextView path, bool runPreParse)
{
    return RunParse([&] { return GetParser().ParseFile(path); }, runPreParse);
}

bool CSkinModelFactory::ParseMemory(Core::CTextView text, bool runPreParse)
{
    return RunParse([&] { return ReadText(text); }, runPreParse);
}

bool CSkinModelFactory::RunPreParse(const DocumentReader& read)
{
    BeginPass("Pre-Parsing the model...");
    RegisterPreParseHandlers();
    preParsed = read();
    return preParsed;
}

bool CSkinModelFactory::RunParse(const DocumentReader& read, bool runPreParse)
{
    if (preParsed || !runPreParse)
        GetExposure().AddUsedName("*");
    else if (!RunPreParse(read))
        return Fail(ParsingFailed);

    BeginPass("Parsing the model...");
    RegisterHandlers();
    RegisterRootHandlers();
    if (read())
        return true;

    Reset();
    return Fail(ParsingFailed);
}

bool CSkinModelFactory::ReadText(Core::CTextView text) const
{
    // A text has no folder of its own. The one that the owner gave the parser must also serve the next pass.
    Core::CFilePath& rootFolder = GetParser().GetPublicState().rootFolder;
    const Core::TScopedValue keep(rootFolder, rootFolder);
    return GetParser().ParseMemory(text);
}

void CSkinModelFactory::BeginPass(const char* message) const
{
    Log(MessageLevel::Info, message);
    GetParser().ResetHandlers();
    GetParser().SetRootElement(Element::Model);
    ApplyDefines();
}

void CSkinModelFactory::RegisterPreParseHandlers()
{
    RegisterElements(*this, &CModelElement::preParse);
    RegisterCollectionPreParseHandlers(GetParser());
}

void CSkinModelFactory::RegisterHandlers()
{
    RegisterElements(*this, &CModelElement::parse);

    CSkinParser& skinParser = GetParser();
    skinParser.RegisterElement(Element::Model, [this](const Attributes& attributes) {
        ApplyRefreshTimes(attributes);
        return true;
    });
    skinParser.RegisterStartHandler(Element::Collection, this, &CSkinModelFactory::StartCollectionElement);
    skinParser.RegisterEndHandler(Element::Collection, this, &CSkinModelFactory::EndCollectionElement);
    skinParser.RegisterStartHandler(Element::ForEach, this, &CSkinModelFactory::StartForEachElement);
    skinParser.RegisterEndHandler(Element::ForEach, this, &CSkinModelFactory::EndCollectionElement);
}

void CSkinModelFactory::RegisterRootHandlers()
{
    GetParser().RegisterStartHandler(Element::Model, this, &CSkinModelFactory::StartModelElement);
    GetParser().RegisterEndHandler(Element::Model, this, &CSkinModelFactory::EndModelElement);
}

void CSkinModelFactory::Reset()
{
    preLinkCommands.Clear();
    collectionCountCommands.Clear();
    linkCommands.Clear();
    persistentIds.Clear();
    exposedIds.Clear();
    preParsed = false;
    pendingCollection = nullptr;
}

// The root element

bool CSkinModelFactory::StartModelElement(const Attributes& attributes)
{
    ApplyRefreshTimes(attributes);
    GetModel().SetName(attributes.GetAttribute(Attribute::Id));
    ExposeAlive(*this);
    return true;
}

void CSkinModelFactory::ApplyRefreshTimes(const Attributes& attributes) const
{
    constexpr int unchanged = -1;
    const int commonPeriod = GetIntAttribute(attributes, Attribute::RefreshTimeMs, unchanged);

    ForEachObject(GetModel().GetObjects(), [&](const char* id, Runtime::IDynamicObject& object) {
        const int ownPeriod = GetIntAttribute(attributes, CCharString(id) + Attribute::RefreshTimeSuffix, unchanged);
        const int period = ownPeriod != unchanged ? ownPeriod : commonPeriod;
        auto* const refreshTime = object.GetInterface<Core::IRefreshTime>();
        if (refreshTime && period != unchanged)
            refreshTime->SetRefreshTime(period);
    });
}

bool CSkinModelFactory::EndModelElement()
{
    bool succeeded = LendObjectsToHost();

    Log(MessageLevel::Info, "Pre-Linking objects (managing dynamic collections)...");
    succeeded &= preLinkCommands.Run();

    Log(MessageLevel::Info, "Setting up collections count...");
    collectionCountCommands.Run();

    Log(MessageLevel::Info, "Linking objects...");
    succeeded &= linkCommands.Run();

    Log(MessageLevel::Info, "Storing objects information...");
    MakeListedObjectsPersistent();
    ExposeListedObjects();
    if (GetScriptHost() && !GetHostModel())
        GetScriptHost()->OnModelParsed(GetModel());

    Log(MessageLevel::Info, "Cleaning...");
    Reset();
    GetModel().SetEnabled(true);
    return succeeded;
}

bool CSkinModelFactory::LendObjectsToHost() const
{
    bool lent = true;
    if (ISkinModel* const host = GetHostModel())
    {
        ForEachObject(GetModel().GetObjects(), [&](const char* id, Runtime::IDynamicObject& object) {
            lent &= host->GetObjects().Add(id, object);
        });
    }
    return lent;
}

void CSkinModelFactory::MakeListedObjectsPersistent() const
{
    constexpr bool tracked = true;
    ISkinModel* const host = GetHostModel();
    for (const CCharString& id : Core::SplitTokens(persistentIds, ListSeparator))
    {
        const char* const name = id.GetCString();
        if (!GetModel().MakePersistent(name, tracked) || (host && !host->MakePersistent(name, tracked)))
            Log(MessageLevel::Warning, id + ": cannot make object persistent (already persistent or unknown object).");
    }
}

void CSkinModelFactory::ExposeListedObjects() const
{
    ISkinModel& target = GetModel();
    for (const CCharString& id : Core::SplitTokens(exposedIds, ListSeparator))
    {
        // Proxies on other threads rely on an exposed object for as long as the model lives, even on that of an item.
        if (target.Expose(id.GetCString()))
            target.KeepAlive(*target.GetObjects().Find(id.GetCString()));
        else
            Log(MessageLevel::Warning, id + ": cannot expose object (already exposed or unknown object).");
    }
}

// Collections

bool CSkinModelFactory::StartCollectionElement(const Attributes& attributes)
{
    return OpenCollection(DeclareCollection(*this, attributes));
}

bool CSkinModelFactory::StartForEachElement(const Attributes& attributes)
{
    return OpenCollection(DeclareForEach(*this, attributes));
}

bool CSkinModelFactory::OpenCollection(const CDeclaredCollection& declared)
{
    // Also after an error, or the content would be built once, with its item parameters unresolved.
    GetParser().BeginRecordedContent();
    pendingCollection = declared.collection;
    return declared.succeeded;
}

bool CSkinModelFactory::EndCollectionElement()
{
    std::unique_ptr<IParsedTemplate> content = GetParser().EndRecordedContent().content;
    if (!content)
        return true;

    return SetCollectionItemFactory(std::make_unique<CSkinModelCollectionItemFactory>(
        GetNamingModel(), std::move(content), GetParser().GetPublicState()));
}

bool CSkinModelFactory::SetCollectionItemFactory(std::unique_ptr<ISkinCollectionItemFactory> itemFactory)
{
    if (CSkinCollectionBase* const collection = std::exchange(pendingCollection, nullptr))
        collection->SetItemFactory(std::move(itemFactory));
    return true;
}

bool CSkinModelFactory::SetForEachItemFactory(std::unique_ptr<ISkinCollectionItemFactory> itemFactory)
{
    return SetCollectionItemFactory(std::move(itemFactory));
}
} // namespace Nuvrel::AppEngine
