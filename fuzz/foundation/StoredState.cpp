// Loads arbitrary bytes as a stored state. Whatever can be read of it must then survive being saved and loaded.

#include "foundation/serialization/MemDataObject.h"
#include "foundation/serialization/xml/XmlDataObject.h"

#include <cstdint>
#include <cstdlib>

namespace
{
using namespace Nuvrel::Serialization;
using Nuvrel::Core::CCharString;

// Unlike assert, this still checks when NDEBUG is defined.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Writes with the default layout whatever layout the state was loaded from, so two saves can be
// compared as text.
CCharString Save(const CMemDataObject& state)
{
    CXmlDataObject document("Preset");
    CCharString text;
    Require(state.Serialize(document) && document.SaveToText(text));
    return text;
}

void Exercise(std::string_view input, EXmlLayout layout)
{
    CXmlDataObject document("Preset", layout);
    CCharString printed;
    if (!document.LoadFromBuffer(input))
        return;
    Require(document.SaveToText(printed));

    CMemDataObject state;
    // The result is ignored, because arbitrary input may be readable only in part; what did reach
    // the state is what must survive.
    state.DeSerialize(document);
    const CCharString saved = Save(state);

    CXmlDataObject reloaded("Preset");
    Require(reloaded.LoadFromBuffer(saved) && state.DeSerialize(reloaded));
    // The second save is held against the first, not against the input, which may differ in layout
    // or hold things the state did not take.
    Require(Save(state) == saved);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const EXmlLayout layout : {EXmlLayout::Attributes, EXmlLayout::Elements, EXmlLayout::TypedElements})
        Exercise({reinterpret_cast<const char*>(data), size}, layout);
    return 0;
}
