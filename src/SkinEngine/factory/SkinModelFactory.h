#pragma once

#include "SkinEngine/collections/SkinCollectionItemFactory.h"
#include "SkinEngine/elements/ElementContext.h"

#include <functional>

namespace Nuvrel::AppEngine
{
class CSkinCollectionBase;
struct CDeclaredCollection;

/// Turns the MODEL elements of a model file or of a skin into the objects of a skin model.
///
/// A document is read twice. The first pass creates nothing: it notes the names that the document uses, so that the
/// owner can offer just those of its own objects. The second creates the objects, and only at the end of the root
/// element resolves the references between them, which may therefore point forwards.
///
///     CSkinModelFactory factory(log, parser, model);
///     factory.defines.SetAttribute("PLUGIN_NAME", name);
///     if (factory.PreParse(path) && AddOwnObjects(model) && factory.Parse(path, false))
///
/// A pass reports every faulty element, and what it has built stays in the model. Some faults are only logged, so a
/// loader also looks for errors in the log. The factory belongs to the thread of its model, and is not needed once
/// that is built.
class CSkinModelFactory final : public CElementContext
{
public:
    static const char* GetLanguageVersion();

    /// All five are borrowed. The parser is given the handlers of the second pass; it must not be run again, with the
    /// factory's handlers, once the factory is gone.
    ///
    /// With a host, `target` is the model of a collection item, whose objects also join the host's.
    CSkinModelFactory(Core::IMessageLog& messageLog, CSkinParser& skinParser, ISkinModel& target,
                      ISkinModel* host = nullptr, IScriptHost* scripts = nullptr);

    /// What `$name$` stands for at the start of each pass. For the owner to fill.
    Containers::CNamedAttributes defines;

    // Documents whose root element is MODEL

    /// The first pass alone, over a file or over a text.
    bool PreParse(Core::CTextView path);
    bool PreParseMemory(Core::CTextView text);

    /// The second pass. After a `PreParse` that succeeded, or without `runPreParse`, every object is created.
    /// Otherwise it runs the first pass itself, and creates only what is referred to, persistent or exposed.
    bool Parse(Core::CTextView path, bool runPreParse);
    bool ParseMemory(Core::CTextView text, bool runPreParse);

    // For a builder that has a root element of its own, and runs the passes itself

    /// Each adds the handlers of one pass to those that the parser has. A MODEL tag then only sets refresh periods.
    void RegisterPreParseHandlers();
    void RegisterHandlers();

    /// Hands `defines` to the parser, which forgets them after each pass.
    void ApplyDefines() const { GetParser().SetVariables(defines); }

    /// The start of the root: names the model, sets the refresh periods of the objects that it already has, and offers
    /// "alive". Always true.
    bool StartModelElement(const Attributes& attributes);

    /// The end of the root: builds the items of collections, makes the connections, marks objects as persistent and
    /// exposed, and enables the model. False if a name was refused or not found; everything else is still done.
    bool EndModelElement();

    /// Each declares its collection and has the parser record the element's content.
    bool StartCollectionElement(const Attributes& attributes);
    bool StartForEachElement(const Attributes& attributes);

    /// At the end of that element: gives its collection the factory of its items, or deletes the factory if the start
    /// made no collection. Always true.
    bool SetCollectionItemFactory(std::unique_ptr<ISkinCollectionItemFactory> itemFactory);
    bool SetForEachItemFactory(std::unique_ptr<ISkinCollectionItemFactory> itemFactory);

    /// Forgets what an unfinished pass has left waiting for the end of its document.
    void Reset();

private:
    /// Runs the parser over the document of a pass.
    using DocumentReader = std::function<bool()>;

    bool RunPreParse(const DocumentReader& read);
    bool RunParse(const DocumentReader& read, bool runPreParse);
    bool ReadText(Core::CTextView text) const;
    void BeginPass(const char* message) const;
    void RegisterRootHandlers();

    bool OpenCollection(const CDeclaredCollection& declared);
    bool EndCollectionElement();

    void ApplyRefreshTimes(const Attributes& attributes) const;
    bool LendObjectsToHost() const;
    void MakeListedObjectsPersistent() const;
    void ExposeListedObjects() const;

    bool preParsed = false;
    CSkinCollectionBase* pendingCollection = nullptr; // The COLLECTION or FOREACH whose content is being recorded.
};
} // namespace Nuvrel::AppEngine
