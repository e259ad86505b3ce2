/*
 * Checks that constant curves and surfaces can be created from their stored ids, read from XML and
 * compared. A value that is missing from the stream is kept or lost depending on whether the
 * stream is a difference.
 */
#include "math/functions/ConstantFunction.h"

#include "foundation/serialization/history/IncrementalMemDataObject.h"
#include "math/functions/ConstantBinaryFunction.h"
#include "support/math/Storage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nuvrel::Math
{
namespace
{
TEST(ConstantFunction, IsCreatedByItsStoredIdentifierForItsOwnInterfaceOnly)
{
    constexpr const char* curveId = "{72E2E475-5248-41cb-BBE2-9E1F1E4BAF30}";
    // An id is good only for the interface of its class, so asking for a surface with the id of a
    // curve gives null.
    EXPECT_FALSE(Runtime::CreateObject<IBinaryFunction>(curveId));

    const auto curve = Runtime::CreateObject<IFunction>(curveId);
    const auto surface = Runtime::CreateObject<IBinaryFunction>("{D21815E0-885C-4996-B493-90E08E953055}");
    ASSERT_TRUE(curve && surface);
    EXPECT_TRUE(Testing::FromXml(R"(<R value="2.5"/>)", *curve));
    EXPECT_TRUE(Testing::FromXml(Testing::ToXml(CConstantBinaryFunction(-4)), *surface));
    // The argument has no influence on the result, not even a NaN.
    EXPECT_EQ(curve->Clone()->GetValue(std::nan("")), 2.5);
    EXPECT_EQ(surface->Clone()->GetValue(1, 2), -4);
}

TEST(ConstantFunction, AMissingValueIsLostUnlessTheStreamIsADifference)
{
    CConstantFunction constant(2.5);
    EXPECT_TRUE(constant.DeSerialize(Serialization::CIncrementalMemDataObject(nullptr, true)));
    EXPECT_EQ(constant.GetValue(), 2.5);
    // Read as a complete document, the same lack of a value is an error and also resets the
    // constant to 0.
    EXPECT_FALSE(Testing::FromXml("<R/>", constant));
    EXPECT_EQ(constant.GetValue(), 0);
}

TEST(ConstantFunction, ComparesAsNumbersDo)
{
    CConstantFunction constant(0);
    EXPECT_TRUE(constant.Equals(CConstantFunction(-0.0)));
    constant.Assign(CConstantFunction(std::nan("")));
    // A NaN differs from itself, so an object that holds one is not equal even to itself.
    EXPECT_TRUE(constant.NotEquals(constant));
}
} // namespace
} // namespace Nuvrel::Math
