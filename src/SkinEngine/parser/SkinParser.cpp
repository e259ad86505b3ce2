/*
 * Runs a parse from a file or a text: it opens a document in the dispatcher, feeds the XML through
 * it and closes the document again. ParseFile and ParseMemory are the outer entries, and both end
 * up in ReadText. An INCLUDE handler comes back in through ParseIncludedFile while the outer
 * ReadXml is still running, so reading nests; the current file and the line are scoped values for
 * that reason, and return to those of the including file. The result is gathered in the
 * dispatcher, where EndParse collects it.
 */
#include "SkinEngine/parser/SkinParser.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/parser/ElementDispatcher.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "SkinEngine/parser/ReservedNames.h"
#include "foundation/system/FileLoad.h"
#include "foundation/system/Files.h"
#include "foundation/values/ScopedValue.h"

namespace Nuvrel::AppEngine
{
namespace
{
Core::CFilePath Normalized(Core::CTextView text)
{
    Core::CFilePath path(text);
    path.Normalize();
    return path;
}

using ERefusal = System::CFileLoad::ERefusal;

/// What the user learns of a file that was not read.
const char* DescribeRefusal(ERefusal refusal)
{
    switch (refusal)
    {
    case ERefusal::Missing:
        return ": file does not exist";
    case ERefusal::OutsideFolder:
        return ": the path leaves the skin's folder";
    case ERefusal::OverBudget:
        return ": file cannot be read, since the skin's files together are too large";
    default:
        return ": file cannot be read";
    }
}
} // namespace

CSkinParser::CSkinParser(Core::IMessageLog& messageLog)
    : log(messageLog), dispatcher(std::make_unique<CElementDispatcher>(messageLog))
{
    // A new parser thus knows the macro elements even if ResetHandlers is never called.
    RegisterReservedElements();
}

// Defined here because the header only declares CElementDispatcher, and the unique_ptr needs the
// complete type to delete it.
CSkinParser::~CSkinParser() = default;

void CSkinParser::SetRootElement(Core::CTextView name)
{
    dispatcher->SetRootElement(name);
}

void CSkinParser::SetVariable(const char* name, const char* value)
{
    dispatcher->GetVariables().Set(name, value);
}

void CSkinParser::SetVariables(const Attributes& variables)
{
    ForEachAttribute(variables, [this](const char* name, const char* value) { SetVariable(name, value); });
}

bool CSkinParser::RegisterStartHandler(const char* name, StartHandler handler)
{
    return dispatcher->SetStartHandler(name, std::move(handler));
}

bool CSkinParser::RegisterEndHandler(const char* name, EndHandler handler)
{
    return dispatcher->SetEndHandler(name, std::move(handler));
}

void CSkinParser::RegisterElement(const char* name, StartHandler start, EndHandler end)
{
    RegisterStartHandler(name, std::move(start));
    // A null end handler is passed on too, so that one left from an earlier registration of the
    // name goes.
    RegisterEndHandler(name, std::move(end));
}

void CSkinParser::ResetHandlers()
{
    ClearHandlers();
    RegisterReservedElements();
}

void CSkinParser::ClearHandlers()
{
    dispatcher->ClearHandlers();
}

void CSkinParser::RegisterReservedElements()
{
    RegisterStartHandler(ReservedNames::Include, this, &CSkinParser::Include);
    RegisterStartHandler(ReservedNames::IncludeOnce, this, &CSkinParser::IncludeOnce);
    dispatcher->RegisterMacroElements(position.line);
}

bool CSkinParser::ParseFile(Core::CTextView path)
{
    CExpansionBudget::CloseAbandonedAccount();
    const Core::CFilePath file = System::ResolveChosenPath(path);
    BeginParse();
    GetPublicState().rootFolder = file.GetFolder();
    // Lives until the return, so it spans the root file and the files included from it. It takes
    // the root folder, which must be set before.
    const System::CFileLoad files(GetPublicState().rootFolder, Limits::MaxReadBytes);
    ReadDocument(file, true);
    return EndParse();
}

bool CSkinParser::ParseMemory(Core::CTextView text)
{
    CExpansionBudget::CloseAbandonedAccount();
    BeginParse();
    const System::CFileLoad files(GetPublicState().rootFolder, Limits::MaxReadBytes);
    if (!text.IsNull())
        ReadText(text);
    // EndParse stands first so that it also runs for a null text, since BeginParse has already
    // opened the document.
    return EndParse() && !text.IsNull();
}

bool CSkinParser::ParseIncludedFile(Core::CTextView path)
{
    // Counted before reading, because a broken file can leave its elements open. They are ended
    // below, or what follows the INCLUDE would become their children.
    const std::size_t openAround = dispatcher->GetOpenElementCount();
    ReadDocument(Normalized(path), false);
    dispatcher->EndElementsDownTo(openAround);
    return dispatcher->GetResult();
}

void CSkinParser::BeginParse()
{
    includedOnce.clear();
    dispatcher->BeginDocument();
}

bool CSkinParser::EndParse()
{
    // Taken before EndDocument closes the document that it belongs to.
    const bool result = dispatcher->GetResult();
    dispatcher->EndDocument();
    // Cleared after ParseMemory as well, so a caller whose text names relative paths sets the
    // folder again before each such parse.
    GetPublicState().rootFolder.Clear();
    return result;
}

void CSkinParser::ReadDocument(const Core::CFilePath& path, bool chosen)
{
    const Core::TScopedValue reading(GetPublicState().currentFile, path);
    CExpansionBudget budget;
    ERefusal refusal = ERefusal::Missing;
    std::optional<std::string> document;
    // The file is charged before the disk is touched. Once the budget is exhausted, neither this
    // branch nor the next one looks for the file.
    if (budget.Spend(CExpansionBudget::Resource::Files) &&
        (CheckFileExists(path) || (chosen && System::IsPlainFile(path))))
    {
        System::CFileLoad::COpened opened = System::CFileLoad::Open(path, chosen);
        refusal = opened.refusal;
        // No more is read than the budget was charged for.
        const std::int64_t length = opened.file ? opened.file->GetLength() : 0;
        if (opened.file && budget.Spend(CExpansionBudget::Resource::Text, length))
            document = System::CFileLoad::Read(*opened.file, length, &refusal);
    }
    else if (!budget.IsExhausted())
    {
        // The file was not found, and this asks for a more telling reason, such as a path outside
        // the folder. If there is none, it is simply missing.
        refusal = System::CFileLoad::Check(path);
        refusal = refusal == ERefusal::None ? ERefusal::Missing : refusal;
    }

    if (document)
    {
        ReadText(*document);
        return;
    }
    // An exhausted budget is not a fault of this file, so no refusal is logged for it; Conclude
    // gets the budget along with the failure.
    if (!budget.IsExhausted())
        CParserMessages(&log).Error(path, DescribeRefusal(refusal));
    dispatcher->Conclude(false, budget);
}

void CSkinParser::ReadText(std::string_view text)
{
    Core::CFilePath shownName = GetPublicState().currentFile;
    shownName.MakeRelative(GetPublicState().rootFolder);

    // An included file counts its own lines from 0, and the line of the including file comes back
    // afterwards.
    const Core::TScopedValue restoreLine(position.line, 0);
    const CExpansionBudget budget;
    dispatcher->Conclude(ReadXml(text, shownName, *dispatcher, log, position), budget);
}

bool CSkinParser::Include(const Attributes& attributes)
{
    return ParseIncludedFile(GetFilePathAttribute(attributes, ReservedNames::File).value_or(""));
}

bool CSkinParser::IncludeOnce(const Attributes& attributes)
{
    const OptionalPath path = GetFilePathAttribute(attributes, ReservedNames::File);
    // The path is noted before the file is read, so a file that names itself in an INCLUDE_ONCE is
    // read one more time at most. A repeat counts as success. Files read by a plain INCLUDE are
    // not noted.
    const bool alreadyRead = path && !includedOnce.insert(*path).second;
    return alreadyRead || Include(attributes);
}

bool CSkinParser::StartElement(const char* name, Containers::INamedAttributes& attributes)
{
    return dispatcher->StartElement(name, attributes);
}

bool CSkinParser::EndElement(const char* name)
{
    return dispatcher->EndElement(name);
}

bool CSkinParser::BeginRecordedContent(const Attributes& attributes)
{
    return dispatcher->BeginRecordedContent(attributes);
}

CRecordedContent CSkinParser::EndRecordedContent()
{
    return dispatcher->EndRecordedContent();
}
} // namespace Nuvrel::AppEngine
