#pragma once

#include "SkinEngine/parser/ParserMessages.h"
#include "foundation/containers/NamedAttributes.h"

#include <functional>

namespace Nuvrel::AppEngine
{
/// The rounds that a REPEAT element asks for: "count" numbers from "start" on, or the items of "index_list".
class CRepeatIndexes
{
public:
    using Round = std::function<void(const Containers::IConstNamedAttributes& parameters)>;

    /// "count" and "start" may be formulas. An invalid one is reported with `line`, reads as 0 and gives false.
    bool Read(const Containers::IConstNamedAttributes& attributes, int line, CParserMessages messages);

    /// Runs each round with one parameter: its index, under the name that "index_name" gives.
    /// Runs none if the `CExpansionBudget` cannot afford them all.
    void ForEachRound(const Round& run) const;

private:
    Core::CCharString name;
    Core::CCharString list;
    int start = 0;
    int count = 0;
};
} // namespace Nuvrel::AppEngine
