#pragma once

#include <string>

namespace Nuvrel::Testing
{

/// A font that the system does not know: one that it does, with another first letter in its name.
struct CRenamedFont
{
    explicit CRenamedFont(char firstLetter = 'Q');

    std::string family;
    std::string file; ///< The bytes of a TrueType file.
};

/// Whether this process can use a family of fonts.
bool HasFontFamily(const char* name);

} // namespace Nuvrel::Testing
