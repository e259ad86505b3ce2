#pragma once

#include "SkinEngine/actions/CustomActionHandler.h"
#include "SkinEngine/connections/ConnectCommand.h"
#include "SkinEngine/elements/ScriptHost.h"
#include "SkinEngine/parser/SkinParser.h"
#include "datamodel/text/ParamValueToText.h"

#include <optional>

namespace Nuvrel::AppEngine
{
/// What the handlers of elements work with: the build context, the readers of the attributes that several elements
/// have, and the lists that wait for the end of the document. The SKIN section uses it too.
///
/// The options that a skin can switch while it runs are read by the functions of `ExposedOptions.h`.
class CElementContext : public CBuildContext
{
public:
    using Attributes = Containers::IConstNamedAttributes;

    /// The two ends of a link or a connection. The texts stay the attributes'.
    struct CEnds
    {
        const char* first;
        const char* second;
    };

    /// All five are borrowed.
    CElementContext(Core::IMessageLog& messageLog, CSkinParser& skinParser, ISkinModel& target, ISkinModel* host,
                    IScriptHost* scripts);

    CSkinParser& GetParser() const { return parser; }

    /// Null without one.
    IScriptHost* GetScriptHost() const { return scriptHost; }

    /// Logs an error and returns false, for a handler to pass on.
    bool Fail(const Core::CCharString& text) const;

    // The first pass

    /// Notes the identifier in an attribute as used, if the element has that attribute.
    void RegisterUsedAttribute(const Attributes& attributes, CAttributeName name) const;

    /// Notes every identifier of a list, which may be null.
    void RegisterUsedList(const char* ids) const;

    // The second pass

    /// Fills a descriptor from "type", "min", "max", "default", "unit", "name" and "comment", each after `prefix`.
    ///
    /// The texts of an enumeration become a string of the model, through which a skin can change them: so the model
    /// must own the descriptor's object. False if the name of that string is taken.
    bool ReadParamInfo(DataModel::Objects::IParamInfo& info, const Attributes& attributes,
                       const char* prefix = nullptr) const;

    /// Sets a converter from "value_format", "content" and the four options of its number.
    /// A format that is not flags, a width and a precision is a warning, and leaves the converter's own.
    void ReadValueFormat(DataModel::Objects::CParamValueToText& converter, const Attributes& attributes) const;

    /// "from" and "to", or "id1" and "id2". Nothing, and an error, unless both have a text.
    std::optional<CEnds> ReadLinkEnds(const Attributes& attributes) const;
    std::optional<CEnds> ReadConnectionEnds(const Attributes& attributes) const;

    /// Has the link phase hand the object named `id`, as a `Source`, to an operation; see `MakeConnectCommand`.
    template <class Source, class Target, class Operation>
    void ConnectLater(Target& target, Operation operation, const char* id)
    {
        linkCommands.Add(MakeConnectCommand<Source>(*this, target, std::move(operation), id));
    }

    /// Each notes an identifier, or a list of them, for the end of the document.
    void AddPersistentId(Core::CTextView id);
    void AddExposedId(Core::CTextView id);

    /// Does either or both, as the element's "persistent" and "exposed" ask.
    void NotePersistentAndExposed(const char* id, const Attributes& attributes);

    // Custom actions

    /// Makes a "type" of ACTION known, and gives its factory the log. False if it is known; the first factory stays.
    bool RegisterCustomActionFactory(const char* typeName, Core::TOwnership<ICustomActionFactory> factory);

    /// The handler of an ACTION's "type". Null, and an error, if that is not registered.
    const CCustomActionHandler* FindCustomActionHandler(const Attributes& attributes) const;

protected:
    ~CElementContext() = default;

    Core::CCharString persistentIds;
    Core::CCharString exposedIds;

private:
    bool ReadEnumeration(DataModel::Objects::IParamInfo& info, const Attributes& attributes,
                         const Core::CCharString& prefix) const;
    std::optional<CEnds> ReadEnds(const Attributes& attributes, const char* kind, const char* firstName,
                                  const char* secondName) const;

    CSkinParser& parser;
    IScriptHost* scriptHost;
    Containers::TNameMap<CCustomActionHandler> customActionHandlers;
};
} // namespace Nuvrel::AppEngine
