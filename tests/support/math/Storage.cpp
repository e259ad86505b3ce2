#include "support/math/Storage.h"

#include "foundation/serialization/history/IncrementalMemDataObject.h"
#include "foundation/serialization/xml/XmlDataObject.h"

#include <gtest/gtest.h>

namespace Nuvrel::Testing
{
using namespace Serialization;

std::string ToXml(const ISerialize& object)
{
    CXmlDataObject document("Stored");
    Core::CCharString text;
    EXPECT_TRUE(object.Serialize(document) && document.SaveToText(text));
    return std::string(std::string_view(text));
}

bool FromXml(std::string_view xml, IDeSerialize& object)
{
    CXmlDataObject document("Stored");
    EXPECT_TRUE(document.LoadFromBuffer(xml)) << xml;
    return object.DeSerialize(document);
}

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
    CIncrementalMemDataObject before;
    EXPECT_TRUE(object.Serialize(before));
    CIncrementalMemDataObject after(&before);
    EXPECT_TRUE(target.Serialize(after));

    CIncrementalMemDataObject difference;
    EXPECT_TRUE(BuildDifference(before, after, difference));
    return object.DeSerialize(difference);
}
} // namespace Nuvrel::Testing
