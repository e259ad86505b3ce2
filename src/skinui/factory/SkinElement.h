#pragma once

#include "skinui/factory/SkinBuildContext.h"

#include <array>
#include <span>

namespace Nuvrel::AppEngine
{

/// An element of the SKIN section, with what each pass does for it. A family of elements is a table of these:
///
///     constexpr CSkinElement elements[] = {
///         {"IMAGE", StartImage},
///         {"XY_PARAM_PAD", StartPad, {"x_param_id", "y_param_id"}},
///     };
///
/// There is no end handler: the end tag closes the element's scope; see `CSkinBuildContext`.
struct CSkinElement
{
    /// False fails the pass, but does not stop it.
    using Handler = bool (*)(CSkinBuildContext& context, const Containers::IConstNamedAttributes& attributes);

    static constexpr int maxIdAttributes = 6;

    const char* name;
    /// Builds the element, in the second pass.
    Handler start;
    /// The attributes that name objects of the model. The first pass notes their values as used.
    std::array<const char*, maxIdAttributes> idAttributes{};
    /// What else the first pass has to do, if anything.
    Handler preParse = nullptr;
};

using SkinElementFamily = std::span<const CSkinElement>;

/// Every built-in element that has a table. A new family takes one line in `SkinElementFamilies.cpp`.
[[nodiscard]] std::span<const SkinElementFamily> GetSkinElementFamilies();

} // namespace Nuvrel::AppEngine
