#pragma once

#include "SkinEngine/parser/ParsedTemplate.h"
#include "SkinEngine/parser/SkinFileLocator.h"
#include "SkinEngine/parser/xml/XmlReader.h"
#include "foundation/commands/MemberCommand.h"
#include "foundation/log/MessageLog.h"

#include <memory>
#include <set>

namespace Nuvrel::AppEngine
{
class CElementDispatcher;

/// Reads a skin or a model file, expands its macros, and hands each remaining element to the handler of its name.
///
///     parser.ResetHandlers();
///     parser.SetRootElement("SKIN");
///     parser.RegisterElement("ROW", [&](const auto& attributes) { return OpenRow(attributes); },
///                            [&] { return CloseRow(); });
///     const bool loaded = parser.ParseFile(path);
///
/// The macros are INCLUDE and INCLUDE_ONCE, DEFINE and UNDEFINE, TEMPLATE, REPEAT, VARIABLE and LOCAL_VARIABLE, and the
/// `$name$` references in attributes. An element without a handler is skipped, but its children are not.
///
/// An error, or a handler that returns false, fails the parse without stopping it; an end handler runs whatever its
/// start handler returned. Only broken XML in the root file and the limits of `SkinLimits.h` stop a parse, and then the
/// elements that are open never end. For one thread at a time.
class CSkinParser final : public CSkinFileLocator, public IParserElementHandler
{
public:
    /// A lambda, or an owned or borrowed command.
    using StartHandler = ElementStartHandler;
    using EndHandler = ElementEndHandler;
    using RecordedContent = CRecordedContent;

    /// The log must outlive the parser.
    explicit CSkinParser(Core::IMessageLog& messageLog);
    ~CSkinParser() override;

    /// The name that the first element must have, and no other may. An empty name allows anything.
    void SetRootElement(Core::CTextView name);

    /// Gives `$name$` a value until the end of the next parse.
    void SetVariable(const char* name, const char* value);
    void SetVariables(const Attributes& variables);

    // Handlers. A new one replaces the old one of its name; no handler may replace or remove itself while it runs.

    /// False for a null name or a null handler, which leaves the element without one.
    bool RegisterStartHandler(const char* name, StartHandler handler);
    bool RegisterEndHandler(const char* name, EndHandler handler);

    /// Both handlers at once.
    void RegisterElement(const char* name, StartHandler start, EndHandler end = nullptr);

    template <class Owner, class Member>
    bool RegisterStartHandler(const char* name, Owner* owner, Member member)
    {
        return RegisterStartHandler(name, Core::TBoundMember(owner, member));
    }

    template <class Owner, class Member>
    bool RegisterEndHandler(const char* name, Owner* owner, Member member)
    {
        return RegisterEndHandler(name, Core::TBoundMember(owner, member));
    }

    void UnregisterStartHandler(const char* name) { RegisterStartHandler(name, nullptr); }
    void UnregisterEndHandler(const char* name) { RegisterEndHandler(name, nullptr); }

    /// Leaves only the handlers of the macro elements. This is how a pass begins.
    void ResetHandlers();

    /// Removes every handler, even those of the macro elements.
    void ClearHandlers();
    void RegisterReservedElements();

    // Parsing. Definitions, templates, variables and the root folder end with each parse; those of a parse that never
    // ended, as one whose frames the system abandoned after a fault, end when the next one begins.

    /// True if the file was read and neither the parser nor any handler failed. The path is one that was chosen
    /// (System::ResolveChosenPath), and its folder is the root folder, which the files that it names must not leave.
    bool ParseFile(Core::CTextView path);

    /// The same for a text, whose paths are relative to the root folder of the public state. False for a null text.
    bool ParseMemory(Core::CTextView text);

    /// Reads a file as part of the running parse, and returns the result of that parse so far.
    bool ParseIncludedFile(Core::CTextView path);

    /// For replaying recorded content, during a parse or without one.
    bool StartElement(const char* name, Containers::INamedAttributes& attributes) override;
    bool EndElement(const char* name) override;

    // For handlers

    /// The element last read from a file, which replayed ones do not change. Messages begin with it.
    [[nodiscard]] const char* GetCurrentElementName() const { return position.elementName.GetCString(); }

    /// From a start handler: records the element's children in place of handling them, and keeps a copy of
    /// `attributes` for the end handler. False, and no change, if a recording is already open.
    ///
    /// Definitions, variables and templates are applied first; the macro elements themselves are recorded.
    bool BeginRecordedContent(const Attributes& attributes = Containers::CNamedAttributes());

    /// From the end handler of that element.
    [[nodiscard]] RecordedContent EndRecordedContent();

private:
    void BeginParse();
    bool EndParse();
    /// A chosen file may lie outside the root folder; any other is refused there.
    void ReadDocument(const Core::CFilePath& path, bool chosen);
    void ReadText(std::string_view text);
    bool Include(const Attributes& attributes);
    bool IncludeOnce(const Attributes& attributes);

    Core::IMessageLog& log;
    CXmlPosition position;
    std::set<Core::CCharString> includedOnce;
    const std::unique_ptr<CElementDispatcher> dispatcher;
};
} // namespace Nuvrel::AppEngine
