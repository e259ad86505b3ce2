/*
 * Receives the starts and ends of elements and decides what becomes of them: declared, recorded,
 * replayed from a template, or given to a registered handler. A start goes through Dispatch, where
 * the current section chooses the path, and outside any section through Expand, which follows
 * definitions down to a base type. The choice is kept as a role on the stack of open elements, and
 * the matching end is treated by that role. Starts and ends pass through Conclude, which gathers
 * the result and halts the load once a budget is exhausted.
 */
#include "SkinEngine/parser/ElementDispatcher.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/parser/AttributeReaders.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "SkinEngine/parser/macros/Substitution.h"
#include "foundation/text/NumberText.h"

#include <utility>

namespace Nuvrel::AppEngine
{
using Containers::INamedAttributes;
using Resource = CExpansionBudget::Resource;

namespace
{
constexpr const char* RepeatBodyId = "RepeatTemplate";
constexpr const char* RecordedContentId = "RecordedContent";

// Replaces or removes: the old handler goes first, as emplace leaves an existing entry alone. An
// empty handler therefore unregisters the name, and the result is then false.
template <class Handler>
bool SetHandler(Containers::TNameMap<Handler>& handlers, const char* name, Handler handler)
{
    if (!name)
        return false;

    handlers.erase(name);
    return handler && handlers.emplace(name, std::move(handler)).second;
}
} // namespace

CElementDispatcher::CElementDispatcher(Core::IMessageLog& log)
    : messages(&log), variables(messages), definitions(messages),
      templates(messages, ReservedNames::Template, ReservedNames::TemplateInnerContent)
{
}

bool CElementDispatcher::SetStartHandler(const char* name, ElementStartHandler handler)
{
    return SetHandler(startHandlers, name, std::move(handler));
}

bool CElementDispatcher::SetEndHandler(const char* name, ElementEndHandler handler)
{
    return SetHandler(endHandlers, name, std::move(handler));
}

void CElementDispatcher::ClearHandlers()
{
    startHandlers.clear();
    endHandlers.clear();
}

// The REPEAT handler keeps a reference to `line` and reads it when an element starts, so the
// variable must outlive the handlers. They also hold this dispatcher's address.
void CElementDispatcher::RegisterMacroElements(const int& line)
{
    using namespace ReservedNames;

    SetStartHandler(Define, [this](const Attributes&) { return SetSection(Section::Define); });
    SetEndHandler(Define, [this] { return SetSection(Section::None); });
    SetStartHandler(Undefine, [this](const Attributes&) { return SetSection(Section::Undefine); });
    SetEndHandler(Undefine, [this] { return SetSection(Section::None); });
    SetStartHandler(Template, [this](const Attributes& attributes) { return BeginTemplate(attributes); });
    SetEndHandler(Template, [this] { return EndTemplate(); });
    SetStartHandler(Variable, [this](const Attributes& attributes) { return variables.Declare(attributes); });
    SetStartHandler(LocalVariable, [this](const Attributes& attributes) { return variables.DeclareLocal(attributes); });
    SetStartHandler(Repeat, [this, &line](const Attributes& attributes) { return BeginRepeat(attributes, line); });
    SetEndHandler(Repeat, [this] { return EndRepeat(); });
    SetStartHandler(Script, [this](const Attributes& attributes) { return RefuseScript(attributes); });
}

bool CElementDispatcher::Conclude(bool succeeded, const CExpansionBudget& budget)
{
    // The exchange is reached only with an exhausted budget. It marks the load as stopped, so that
    // the failure is logged the first time alone.
    if (budget.IsExhausted() && !std::exchange(progress.stopped, true))
    {
        // A load that a fault stopped has told of it already.
        if (const Core::CCharString failure = budget.DescribeFailure(); !failure.IsEmpty())
            messages.Error(failure);
    }

    succeeded &= !progress.stopped;
    progress.result &= succeeded;
    return succeeded;
}

void CElementDispatcher::BeginDocument()
{
    if (std::exchange(documentOpen, true))
        EndDocument();
    documentOpen = true;
    progress = {};
}

// Drops open elements without running their end handlers. Handlers and the root name stay for the
// next document, but the gathered result is lost here.
void CElementDispatcher::EndDocument()
{
    documentOpen = false;
    openElements.clear();
    recording.reset();
    repeatBody.Reset();
    templates.Reset();
    definitions.Clear();
    variables.Clear();
    progress = {};
}

// The start of an element

bool CElementDispatcher::StartElement(const char* name, INamedAttributes& attributes)
{
    CExpansionBudget budget;
    budget.Spend(Resource::Elements);
    budget.Spend(Resource::Text, Core::CTextView(name).GetLength());
    budget.SpendOn(attributes);
    if (std::ssize(openElements) >= Limits::MaxNestingDepth)
        budget.Exhaust(Resource::Nesting, std::ssize(openElements) + 1);

    // A failure in the first call keeps the element from being dispatched and opened; the second
    // records what dispatching gave and spent.
    return Conclude(true, budget) && Conclude(Dispatch(name, attributes, budget), budget);
}

bool CElementDispatcher::Dispatch(const char* name, INamedAttributes& attributes, CExpansionBudget& budget)
{
    switch (progress.section)
    {
    case Section::Template:
    case Section::Repeat:
        // Names and attributes are recorded as they come, before definitions or variables are
        // applied to them. A macro element in here is recorded too, and its handler does not run
        // yet.
        Open(Role::InMacroBody, name);
        GetBodyRecorder().RecordStartElement(name, attributes);
        return true;
    case Section::Define:
    case Section::Undefine:
        Open(Role::Declaration, name);
        return Declare(name, attributes);
    case Section::None:
        break;
    }
    return Expand(name, attributes, budget);
}

bool CElementDispatcher::Declare(const char* name, INamedAttributes& attributes)
{
    if (progress.section == Section::Undefine)
    {
        definitions.Undefine(name);
        return true;
    }
    if (startHandlers.contains(name))
    {
        messages.Error(name, ": you cannot redefine reserved elements. Please choose another name for your definition");
        return false;
    }
    SubstituteNamesInAttributes(variables.GetValues(), attributes);
    definitions.Define(name, attributes);
    return true;
}

bool CElementDispatcher::Expand(const char* name, INamedAttributes& attributes, CExpansionBudget& budget)
{
    // A definition may build on another: A based on B based on C takes two steps and leaves C as
    // the name. The bound on links ends a cycle, such as A based on B based on A.
    for (int links = 1; !budget.IsExhausted(); ++links)
    {
        if (!CheckAgainstRoot(name))
        {
            // Opened although refused, so that its end finds its own entry and not its parent's.
            Open(Role::Handled, name);
            return false;
        }
        const char* baseType = definitions.ApplyDefinition(name, attributes);
        if (!baseType)
            break;

        name = baseType;
        if (links == Limits::MaxNestingDepth)
            budget.Exhaust(Resource::Nesting, links + 1);
    }

    SubstituteNamesInAttributes(variables.GetValues(), attributes);
    // Nothing is opened on this path: Conclude then stops the load, after which EndElement pops
    // nothing.
    if (budget.IsExhausted())
        return false;

    // Templates come before recording, so an instance inside recorded content is expanded instead
    // of being recorded under its own name.
    if (IParsedTemplate* definition = templates.GetTemplates().Find(name))
        return StartInstance(name, *definition, attributes);
    if (!recording)
        return RunStartHandler(name, attributes);

    Open(Role::InRecordedContent, name);
    recording->recorder.RecordStartElement(name, attributes);
    return true;
}

bool CElementDispatcher::CheckAgainstRoot(const char* name)
{
    if (rootName.IsEmpty())
        return true;

    // The first name has to be the root's, and no later one may be. Expand checks each name in a
    // chain of definitions, so an alias cannot stand for the root.
    const bool isFirst = !std::exchange(progress.rootSeen, true);
    if (isFirst == (rootName == name))
        return true;

    if (isFirst)
        messages.Error("Invalid file: root element must be '", rootName, "'");
    else
        messages.Error("Invalid file: '", rootName, "' is reserved for root element");
    return false;
}

bool CElementDispatcher::StartInstance(const char* name, IParsedTemplate& definition, const Attributes& parameters)
{
    if (definition.GetRunningCount() >= Limits::MaxTemplateRecursion)
        return RefuseInstance(name, definition);

    // The instance's own element ends before those that the paused body has opened, so it goes on top of them.
    auto pausedInstance = Replay(definition, parameters);
    Open(Role::Instance, nullptr).pausedInstance = std::move(pausedInstance);
    return true;
}

bool CElementDispatcher::RefuseInstance(const char* name, const IParsedTemplate& definition)
{
    Open(Role::Instance, nullptr);
    // Keyed by the template, so one that is refused many times in a document warns once, though
    // each refusal still counts as a failure.
    if (progress.overrunTemplates.insert(&definition).second)
    {
        messages.Warning("Recursion detected: '", name, " has been recursively instantiated more than ",
                         Core::IntToString(Limits::MaxTemplateRecursion), " times.");
    }
    return false;
}

std::unique_ptr<IParsedTemplateInstance> CElementDispatcher::Replay(IParsedTemplate& body, const Attributes& parameters)
{
    variables.EnterScope();
    auto pausedInstance = body.Instantiate(parameters, *this);
    variables.LeaveScope();
    return pausedInstance;
}

bool CElementDispatcher::RunStartHandler(const char* name, const Attributes& attributes)
{
    Open(Role::Handled, name);
    const auto handler = startHandlers.find(name);
    if (handler == startHandlers.end())
    {
        messages.Info("Skipping '", name, "': unknown tag");
        return true;
    }
    const CExpansionBudget budget(1);
    return !budget.IsExhausted() && handler->second->Execute(attributes);
}

CElementDispatcher::OpenElement& CElementDispatcher::Open(Role role, const char* name)
{
    if (role == Role::Handled)
        variables.EnterScope();
    return openElements.emplace_back(OpenElement{role, name, nullptr});
}

// The end of an element

bool CElementDispatcher::EndElement(const char*)
{
    const CExpansionBudget budget(1);
    if (!Conclude(!openElements.empty(), budget))
        return false;

    // The name passed in is ignored, as definitions may have replaced it; the entry holds the one
    // it was opened under.
    const OpenElement element = std::move(openElements.back());
    // Popped before closing: a resumed template or a REPEAT can start and end elements of its own
    // on this stack, and EndElement takes the last entry.
    openElements.pop_back();
    return Conclude(Close(element), budget);
}

void CElementDispatcher::EndElementsDownTo(std::size_t count)
{
    // Once stopped, EndElement pops nothing, so without the second test the loop would not end.
    while (openElements.size() > count && !progress.stopped)
        EndElement(nullptr);
}

bool CElementDispatcher::Close(const OpenElement& element)
{
    switch (element.role)
    {
    case Role::Declaration:
        break;
    case Role::InMacroBody:
        GetBodyRecorder().RecordEndElement(element.name.GetCString());
        break;
    case Role::InRecordedContent:
        if (recording)
            recording->recorder.RecordEndElement(element.name.GetCString());
        break;
    case Role::Instance:
        if (element.pausedInstance)
            element.pausedInstance->Resume();
        break;
    case Role::Handled:
        return RunEndHandler(element.name);
    }
    return true;
}

bool CElementDispatcher::RunEndHandler(const Core::CCharString& name)
{
    const auto handler = endHandlers.find(name);
    const bool succeeded = handler == endHandlers.end() || handler->second->Execute();
    // Left after the handler, so that the element's own scope is still in force while it runs.
    variables.LeaveScope();
    return succeeded;
}

// The macro elements

bool CElementDispatcher::SetSection(Section section)
{
    progress.section = section;
    return true;
}

bool CElementDispatcher::BeginTemplate(const Attributes& attributes)
{
    // The section changes even if the template is then refused, so its body goes to the recorder
    // instead of running as ordinary elements.
    SetSection(Section::Template);
    return templates.BeginTemplate(attributes);
}

bool CElementDispatcher::EndTemplate()
{
    templates.EndTemplate();
    return SetSection(Section::None);
}

bool CElementDispatcher::BeginRepeat(const Attributes& attributes, int line)
{
    SetSection(Section::Repeat);
    repeatBody.CreateTemplate(RepeatBodyId);
    return repeatIndexes.Read(attributes, line, messages);
}

// Plays the recorded body once a round. The section has to be left first, or replayed elements
// would be recorded again. An inner REPEAT was only recorded until now and runs afresh each time:
// 3 outer rounds with 2 inner ones play the inner body 6 times.
bool CElementDispatcher::EndRepeat()
{
    // The body and the indexes move out of the way of any REPEAT inside this one.
    SetSection(Section::None);
    repeatBody.EndTemplate();
    const std::unique_ptr<IParsedTemplate> body = repeatBody.GetTemplates().Detach(RepeatBodyId);
    const CRepeatIndexes indexes = std::exchange(repeatIndexes, {});
    if (body)
        indexes.ForEachRound([&](const Attributes& parameters) { Replay(*body, parameters); });
    return true;
}

bool CElementDispatcher::RefuseScript(const Attributes& attributes) const
{
    if (!HasAttribute(attributes, ReservedNames::Source))
    {
        messages.Error("SCRIPT: missing mandatory src attribute.");
        return false;
    }
    messages.Warning("SCRIPT: current engine does not supports scripts.");
    return true;
}

// Recorded content

bool CElementDispatcher::BeginRecordedContent(const Attributes& attributes)
{
    if (recording)
        return false;

    // From here on Expand records elements instead of running their handlers. An element already
    // open as Handled still reaches its end handler, which can therefore end the recording.
    recording = std::make_unique<ContentRecording>();
    recording->attributes = attributes;
    recording->recorder.CreateTemplate(RecordedContentId);
    return true;
}

CRecordedContent CElementDispatcher::EndRecordedContent()
{
    // Moved out first, so that elements are handled normally again and a new recording may begin.
    const std::unique_ptr<ContentRecording> ended = std::move(recording);
    if (!ended)
        return {};
    return {ended->recorder.GetTemplates().Detach(RecordedContentId), ended->attributes};
}
} // namespace Nuvrel::AppEngine
