/*
 * Edits stored XML and applies state differences for tests; a part that is missing from the text
 * fails the test without ending it.
 */
#include "support/math/Storage.h"

#include <gtest/gtest.h>

namespace Nuvrel::Testing
{
using namespace Serialization;

std::string Replaced(std::string xml, std::string_view part, std::string_view replacement)
{
    const std::size_t position = xml.find(part);
    if (position == std::string::npos)
    {
        ADD_FAILURE() << part << " is not in " << xml;
        return xml;
    }
    return xml.replace(position, part.size(), replacement);
}

bool ApplyDifference(ISerializable& object, const ISerialize& target)
{
    // The object reads the difference and is also the state it is measured against.
    return ApplyDifference(object, target, object);
}
} // namespace Nuvrel::Testing
