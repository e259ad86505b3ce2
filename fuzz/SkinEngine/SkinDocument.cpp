/*
 * Parses the input with two elements registered, A to count starts against ends and LIST to record
 * its content and instantiate it into the same parser, then aborts if the count is out of balance.
 */
#include "SkinEngine/parser/SkinParser.h"
#include "foundation/log/MemMessageLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

/// However macros rearrange a document, a parse that succeeds ends every element that it started.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Nuvrel;
    using Attributes = Containers::IConstNamedAttributes;

    CoreUtilities::CMemMessageLog log;
    AppEngine::CSkinParser parser(log);
    parser.GetPublicState().rootFolder = R"(Z:\no such folder\)";

    int open = 0;
    parser.RegisterElement(
        "A", [&](const Attributes&) { return ++open > 0; }, [&] { return --open >= 0; });
    parser.RegisterElement(
        "LIST", [&](const Attributes& attributes) { return parser.BeginRecordedContent(attributes); },
        [&] {
            const auto [content, attributes] = parser.EndRecordedContent();
            return content && !content->Instantiate(attributes, parser);
        });

    const bool parsed = parser.ParseMemory(std::string_view(reinterpret_cast<const char*>(data), size));
    // A failed parse may leave elements open, so a positive count matters only after success, but
    // a negative one aborts either way.
    if (open < 0 || (parsed && open != 0))
        std::abort();
    return 0;
}
