#pragma once

#include "foundation/system/FileLoad.h"
#include "skinui/factory/SkinUIElementsHandler.h"
#include "skinui/window/SkinWindow.h"

#include <optional>

namespace Nuvrel::AppEngine
{

/// Builds a skin file into a skin window, in two passes.
///
/// The first creates nothing: it notes the names that the skin uses, so that only those objects and properties need to
/// exist. The second builds the model and the widgets. A pass reports every faulty element, and what it has built stays
/// with the window. Some faults are only logged, so a loader also looks for errors in the log.
///
/// The two passes are one load of files (System::CFileLoad), from the start of the first to the end of the second,
/// however the owner spaces them: one budget for all that they read, and a file that the first has refused is refused
/// by the second without being read again. The XML library stays started for as long (CXmlLibrarySession).
class CSkinUIFactory
{
public:
    /// All four are borrowed.
    CSkinUIFactory(Core::IMessageLog& log, CSkinParser& skinParser, ISkinWindow& skinWindow,
                   GUI::CResourcesManager& resources);

    /// What `$name$` stands for at the start of each pass.
    Containers::CNamedAttributes& GetDefines() { return GetModelFactory().defines; }
    /// False if the type is known; the first factory stays.
    bool RegisterCustomActionFactory(const char* typeName, Core::TOwnership<ICustomActionFactory> factory);
    void RegisterCustomWidgetFactory(const char* elementName, Core::TOwnership<const ICustomWidgetFactory> factory);

    /// The first pass alone. A file that it cannot read to the end fails it, which it logs as a failed parse.
    bool PreParse(Core::CTextView path);
    /// Whether the first pass has just succeeded for this file, so that `Parse` goes straight to the second.
    bool IsPreParsed(Core::CTextView path) const { return preParsedPath && preParsedPath->IsEqual(path); }
    /// The second pass; preceded by the first, unless that has just succeeded for the same file.
    bool Parse(Core::CTextView path);
    /// Forgets what a pass has left behind.
    void Reset();

private:
    using Attributes = Containers::IConstNamedAttributes;

    CSkinModelFactory& GetModelFactory() { return handler.GetContext().GetModelFactory(); }
    void BeginPass(const char* message);
    bool RunSecondPass(Core::CTextView path);
    bool StartSkin(const Attributes& attributes);
    bool EndSkin();

    CSkinParser& parser;
    ISkinWindow& window;
    CSkinUIElementsHandler handler;
    std::optional<Core::CCharString> preParsedPath;
    std::optional<System::CFileLoad::CSession> files; // From the start of a first pass to the end of its load.
    std::optional<CXmlLibrarySession> reading;        // As long.
    Layout::IGroupLayoutCell* rootCell = nullptr;     // Between the start and the end of SKIN.
};

} // namespace Nuvrel::AppEngine
