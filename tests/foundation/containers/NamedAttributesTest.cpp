#include "foundation/containers/NamedAttributes.h"

#include <gtest/gtest.h>

#include <map>

namespace Nuvrel::Containers
{
namespace
{
using Pairs = std::map<std::string, std::string>;

Pairs PairsOf(const IConstNamedAttributes& attributes)
{
    Pairs pairs;
    ForEachAttribute(attributes, [&](const char* name, const char* value) { pairs[name] = value; });
    return pairs;
}

TEST(NamedAttributes, NamesAreExactAndNeverEmpty)
{
    CNamedAttributes attributes;
    attributes.SetAttribute("a", "old");
    attributes.SetAttribute("a", nullptr);
    attributes.SetAttribute("b", "2");
    attributes.SetAttribute("gone", "3");
    attributes.SetAttribute("", "x");
    attributes.SetAttribute(nullptr, "x");
    for (const char* const name : {"gone", "B", static_cast<const char*>(nullptr)})
        attributes.RemoveAttribute(name);

    EXPECT_EQ(PairsOf(attributes), (Pairs{{"a", ""}, {"b", "2"}}));
    EXPECT_STREQ(attributes.GetAttribute("a"), "");
    EXPECT_EQ(attributes.GetAttribute("A"), nullptr);
    EXPECT_EQ(attributes.GetAttribute(nullptr), nullptr);
}

TEST(NamedAttributes, AssignmentReplacesEverythingEvenFromItself)
{
    CNamedAttributes source;
    source.SetAttribute("a", "1");
    source.SetAttribute("b", "2");

    CNamedAttributes copy;
    copy.SetAttribute("stale", "x");
    copy = static_cast<const IConstNamedAttributes&>(source);
    source.Clear();
    copy = static_cast<const IConstNamedAttributes&>(copy);
    EXPECT_EQ(PairsOf(copy), (Pairs{{"a", "1"}, {"b", "2"}}));
}
} // namespace
} // namespace Nuvrel::Containers
