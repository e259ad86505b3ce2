/*
 * Loads XML documents into the model of the fixture, and reads back object names and curve values
 * for assertions.
 */
#include "support/SkinEngine/ModelLoadingFixture.h"

#include "SkinEngine/model/ForEachObject.h"

#include <algorithm>

namespace Nuvrel::Testing
{
std::vector<std::string> ListNames(const Runtime::IDynamicObjectsDictionary& dictionary)
{
    std::vector<std::string> names;
    AppEngine::ForEachObject(dictionary, [&names](const char* name, const auto&) { names.emplace_back(name); });
    // Sorted, so that a test need not depend on the order of the dictionary.
    std::ranges::sort(names);
    return names;
}

testing::AssertionResult CModelLoadingFixture::LoadDocument(const std::string& document, bool runPreParse)
{
    if (factory.ParseMemory(document, runPreParse))
        return testing::AssertionSuccess();
    // Lists all errors still in the log, including those of earlier loads unless TakeErrors has
    // cleared them.
    return testing::AssertionFailure() << testing::PrintToString(GetMessages(Core::MessageLevel::Error));
}

double CModelLoadingFixture::CurveAt(const char* id, double x) const
{
    return Get<AppEngine::IConstCaptureCurve>(id).GetValue().GetValue(x);
}
} // namespace Nuvrel::Testing
