#pragma once

#include "SkinEngine/parser/macros/DefineParser.h"
#include "SkinEngine/parser/macros/RepeatIndexes.h"
#include "SkinEngine/parser/macros/SkinVariables.h"
#include "SkinEngine/parser/macros/TemplateParser.h"

#include <memory>
#include <set>
#include <vector>

namespace Nuvrel::AppEngine
{
class CExpansionBudget;

/// The inside of `CSkinParser`, past its files: decides whether an element is recorded, expanded or handled.
///
/// What was decided at an element's start is remembered until its end. So the two always match, even if the element's
/// name has become that of a template, or ceased to be defined, in between.
class CElementDispatcher final : public IParserElementHandler
{
public:
    using Attributes = Containers::IConstNamedAttributes;

    explicit CElementDispatcher(Core::IMessageLog& log);

    void SetRootElement(Core::CTextView name) { rootName.Set(name); }
    [[nodiscard]] CSkinVariables& GetVariables() { return variables; }

    /// A null handler removes the present one. The result tells whether the name has one now.
    bool SetStartHandler(const char* name, ElementStartHandler handler);
    bool SetEndHandler(const char* name, ElementEndHandler handler);
    void ClearHandlers();

    /// For every macro element but the includes. `line` is kept up to date by whoever reads the document.
    void RegisterMacroElements(const int& line);

    bool StartElement(const char* name, Containers::INamedAttributes& attributes) override;
    bool EndElement(const char* name) override;

    [[nodiscard]] std::size_t GetOpenElementCount() const { return openElements.size(); }

    /// Ends the elements that a broken file left open, until `count` remain.
    void EndElementsDownTo(std::size_t count);

    bool BeginRecordedContent(const Attributes& attributes);
    CRecordedContent EndRecordedContent();

    /// Adds an outcome to the result, and returns it. An exhausted budget turns it into a failure, is reported once,
    /// and has every further element ignored.
    bool Conclude(bool succeeded, const CExpansionBudget& budget);

    /// Whether everything has succeeded since `BeginDocument`.
    [[nodiscard]] bool GetResult() const { return progress.result; }

    /// Also ends a document that never ended, as one whose parse the system abandoned after a fault, and with it all
    /// that it declared, left open or was given.
    void BeginDocument();

    /// Forgets all that the document declared or left open.
    void EndDocument();

private:
    /// The macro element whose children are being read.
    enum class Section
    {
        None,
        Define,
        Undefine,
        Template,
        Repeat
    };

    /// What became of an element's start, and so what its end has to do.
    enum class Role
    {
        Declaration,
        InMacroBody,
        InRecordedContent,
        Instance,
        Handled
    };

    struct OpenElement
    {
        Role role;
        Core::CCharString name; ///< With its definitions resolved. An instance needs none.
        std::unique_ptr<IParsedTemplateInstance> pausedInstance;
    };

    struct Progress
    {
        bool result = true;
        bool stopped = false;
        bool rootSeen = false;
        Section section = Section::None;
        std::set<const IParsedTemplate*> overrunTemplates;
    };

    struct ContentRecording
    {
        CTemplateParser recorder;
        Containers::CNamedAttributes attributes;
    };

    bool Dispatch(const char* name, Containers::INamedAttributes& attributes, CExpansionBudget& budget);
    bool Declare(const char* name, Containers::INamedAttributes& attributes);
    bool Expand(const char* name, Containers::INamedAttributes& attributes, CExpansionBudget& budget);
    bool StartInstance(const char* name, IParsedTemplate& definition, const Attributes& parameters);
    bool RunStartHandler(const char* name, const Attributes& attributes);
    bool Close(const OpenElement& element);
    bool RunEndHandler(const Core::CCharString& name);

    // Inlined, these would add their locals to the stack at every level of nesting.
    [[gnu::noinline]] bool CheckAgainstRoot(const char* name);
    [[gnu::noinline]] bool RefuseInstance(const char* name, const IParsedTemplate& definition);
    [[gnu::noinline]] OpenElement& Open(Role role, const char* name);

    std::unique_ptr<IParsedTemplateInstance> Replay(IParsedTemplate& body, const Attributes& parameters);
    CTemplateParser& GetBodyRecorder() { return progress.section == Section::Repeat ? repeatBody : templates; }
    bool SetSection(Section section);
    bool BeginTemplate(const Attributes& attributes);
    bool EndTemplate();
    bool BeginRepeat(const Attributes& attributes, int line);
    bool EndRepeat();
    bool RefuseScript(const Attributes& attributes) const;

    const CParserMessages messages;
    Core::CCharString rootName;
    Containers::TNameMap<ElementStartHandler> startHandlers;
    Containers::TNameMap<ElementEndHandler> endHandlers;

    Progress progress;
    CSkinVariables variables;
    CDefineParser definitions;
    CTemplateParser templates;
    CTemplateParser repeatBody;
    CRepeatIndexes repeatIndexes;
    std::unique_ptr<ContentRecording> recording;
    std::vector<OpenElement> openElements; // Last, since its instances point into the templates.
    bool documentOpen = false;
};
} // namespace Nuvrel::AppEngine
