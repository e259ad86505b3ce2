/*
 * Turns an element's "cursor" attribute into a cursor object that the caller owns. A text with the
 * system prefix is looked up in a table of names, and other text is loaded as a file. Null stands
 * for the default cursor, and is accompanied by a warning unless the attribute is missing or
 * empty.
 */
#include "skinui/factory/CursorAttribute.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "gui/resources/Cursors.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{
namespace
{

using GUI::ECursorKind;

constexpr const char* cursorAttribute = "cursor";
constexpr std::string_view systemPrefix = "system::";

// The words are matched exactly, case included, so "Ibeam" is found and "ibeam" is not.
constexpr TKeyword<ECursorKind> systemCursors[] = {
    {"normal", ECursorKind::Arrow},
    {"hand", ECursorKind::Hand},
    {"cross", ECursorKind::Cross},
    {"wait", ECursorKind::Wait},
    {"up", ECursorKind::UpArrow},
    {"size", ECursorKind::SizeAll},
    {"size_h", ECursorKind::SizeHorizontal},
    {"size_v", ECursorKind::SizeVertical},
    {"size_up_left", ECursorKind::SizeUpLeft},
    {"size_up_right", ECursorKind::SizeUpRight},
    {"no", ECursorKind::No},
    {"working", ECursorKind::Working},
    {"Ibeam", ECursorKind::IBeam},
    {"open_hand", ECursorKind::OpenHand},
};

void Warn(const CSkinBuildContext& context, std::string_view cursor, const char* problem)
{
    context.Log(Core::MessageLevel::Warning,
                Core::CCharString("'") + cursor + "': " + problem + ". Using default cursor instead.");
}

std::unique_ptr<GUI::ICursor> FindSystemCursor(const CSkinBuildContext& context, std::string_view name)
{
    const auto* const found = std::ranges::find(systemCursors, name, &TKeyword<ECursorKind>::word);
    // The end of the array means no match and must not be dereferenced.
    if (found != std::end(systemCursors))
        return GUI::CreateSystemCursor(found->value);

    // The warning quotes the name without its prefix, as that is what was passed in.
    Warn(context, name, "unknown system cursor");
    return nullptr;
}

} // namespace

std::unique_ptr<GUI::ICursor> ReadCursorAttribute(const CSkinBuildContext& context,
                                                  const Containers::IConstNamedAttributes& attributes)
{
    const std::string_view text = GetTextAttribute(attributes, cursorAttribute);
    // An empty text is no mistake, so it returns without a warning.
    if (text.empty())
        return nullptr;
    if (const std::size_t prefix = text.find(systemPrefix); prefix != text.npos)
        return FindSystemCursor(context, text.substr(prefix + systemPrefix.size()));

    // The path comes from the parser, not from `text`, which serves only for the warning below.
    auto cursor = GUI::CreateCursorFromFile(*context.GetParser().GetFilePathAttribute(attributes, cursorAttribute));
    if (!cursor)
        Warn(context, text, "could not load cursor");
    return cursor;
}

} // namespace Nuvrel::AppEngine
