#include "foundation/serialization/RuntimeDeSerializer.h"
#include "foundation/serialization/xml/XmlDataObject.h"
#include "math/BinaryFunction.h"
#include "math/Function.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace
{
using namespace Nuvrel;

constexpr double Arguments[] = {-1e300, -1, -0.3, 0, 0.7, 1, 1e300, std::numeric_limits<double>::quiet_NaN()};

/// Reads two typed objects into one slot, so that the second may update the first in place, or fail halfway.
template <class Interface>
void ReadAndEvaluate(const Serialization::IReadDataStream& document, auto... furtherArguments)
{
    std::unique_ptr<Interface> function;
    for (const char* name : {"first", "second"})
    {
        ReadRuntimeObject(document, name, function);
        if (const std::unique_ptr<Interface> clone = function ? function->Clone() : nullptr)
        {
            for (const double x : Arguments)
            {
                clone->GetValue(x, furtherArguments...);
            }
        }
    }
}
} // namespace

/// Whatever a document holds, the curve or surface that comes of it can be cloned and evaluated.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Serialization::CXmlDataObject document("Stored");
    if (document.LoadFromBuffer(std::string_view(reinterpret_cast<const char*>(data), size)))
    {
        ReadAndEvaluate<Math::IFunction>(document);
        ReadAndEvaluate<Math::IBinaryFunction>(document, 0.5);
    }
    return 0;
}
