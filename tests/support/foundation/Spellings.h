#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Nuvrel::Testing
{

/// `count` spellings of a name that differ only in which of its letters are capitals, the first as it is given. Needs
/// nothing of the framework.
std::vector<std::string> SpellInCases(std::string_view name, int count);

} // namespace Nuvrel::Testing
