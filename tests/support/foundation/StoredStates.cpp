/*
 * Passes objects through XML or in-memory documents so that tests can compare what they write and
 * control what they read. Failures in preparing a document are non-fatal test failures, while the
 * result of reading goes back to the caller.
 */
#include "support/foundation/StoredStates.h"

#include "foundation/serialization/history/IncrementalMemDataObject.h"
#include "foundation/serialization/xml/XmlDataObject.h"

#include <gtest/gtest.h>

namespace Nuvrel::Testing
{
using namespace Serialization;

std::string ToXml(const ISerialize& object)
{
    CXmlDataObject document("R");
    Core::CCharString text;
    EXPECT_TRUE(object.Serialize(document) && document.SaveToText(text));
    // Drops whatever precedes the root element, so that comparisons see the element alone.
    return std::string(text.GetView().substr(text.GetView().find("<R")));
}

bool FromXml(std::string_view xml, IDeSerialize& object)
{
    CXmlDataObject document("R");
    EXPECT_TRUE(document.LoadFromBuffer(xml)) << xml;
    return object.DeSerialize(document);
}

bool ApplyDifference(const ISerialize& from, const ISerialize& to, IDeSerialize& object)
{
    CIncrementalMemDataObject before;
    CIncrementalMemDataObject after(&before);
    CIncrementalMemDataObject difference;
    // The order matters: "before" must be filled first, since "after" was constructed on top of
    // it.
    EXPECT_TRUE(from.Serialize(before) && to.Serialize(after) && BuildDifference(before, after, difference));
    return object.DeSerialize(difference);
}
} // namespace Nuvrel::Testing
