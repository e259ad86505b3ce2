/*
 * Counts upwards and uses the bits of each number to choose which letters to capitalise.
 */
#include "support/foundation/Spellings.h"

#include <cctype>

namespace Nuvrel::Testing
{

std::vector<std::string> SpellInCases(std::string_view name, int count)
{
    std::vector<std::string> spellings;
    for (unsigned spelling = 0; spellings.size() < static_cast<std::size_t>(count); ++spelling)
    {
        std::string spelled(name);
        // The lowest bit belongs to the first letter: "ab" gives ab, Ab, aB, AB. Letters are only
        // raised, so distinct results need a lower-case name and a count within two to the power
        // of its letters.
        unsigned capitals = spelling;
        for (char& character : spelled)
        {
            if (!std::isalpha(static_cast<unsigned char>(character)))
                continue;
            if (capitals & 1)
                character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
            capitals >>= 1;
        }
        spellings.push_back(std::move(spelled));
    }
    return spellings;
}

} // namespace Nuvrel::Testing
