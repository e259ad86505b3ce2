#pragma once

#include "foundation/containers/StdIterator.h"
#include "foundation/text/CharString.h"

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nuvrel::Math
{
/// The parameters of one kind in a formula: for each name, the placeholders that stand where it is used.
template <class Placeholder>
class TFormulaParameters
{
public:
    TFormulaParameters() = default;
    TFormulaParameters(const TFormulaParameters&) = delete;
    TFormulaParameters& operator=(const TFormulaParameters&) = delete;

    /// A placeholder for one more use of the name. It is the caller's, and must live for as long as `Find` is used.
    std::unique_ptr<Placeholder> Add(std::string_view name)
    {
        auto placeholder = std::make_unique<Placeholder>();
        const auto [entry, isNew] = placeholders.try_emplace(name);
        entry->second.push_back(placeholder.get());
        if (isNew)
            names.push_back(entry->first.GetCString());
        return placeholder;
    }

    /// Empty for an unknown name.
    std::span<Placeholder* const> Find(std::string_view name)
    {
        const auto entry = placeholders.find(name);
        return entry != placeholders.end() ? entry->second : std::span<Placeholder* const>();
    }

    /// In the order of first use.
    std::unique_ptr<Containers::IConstValueIterator<const char*>> GetNames() const
    {
        return std::make_unique<Containers::TStdConstValueIterator<const char*, decltype(names)>>(names);
    }

private:
    std::unordered_map<Core::CCharString, std::vector<Placeholder*>> placeholders;
    std::vector<const char*> names; // The keys of the map, which never move.
};
} // namespace Nuvrel::Math
