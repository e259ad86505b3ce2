/*
 * Joins the texts of the sources with a separator and writes the result to all destinations.
 * Without sources it writes an empty text.
 */
#include "datamodel/links/multiple/MultipleCaptureStringLink.h"

#include "datamodel/links/LinkLimits.h"

#include <utility>

namespace Nuvrel::DataModel::Objects
{
void CMultipleCaptureStringLink::SetSeparator(const char* text)
{
    if (separator != text)
    {
        separator = text;
        PushOptions();
    }
}

void CMultipleCaptureStringLink::Update(const IConstCaptureString* /*sender*/)
{
    Core::CCharString joined;
    const char* gap = "";
    for (const IConstCaptureString* source : GetSources())
    {
        // Gives "" the first time and the separator from then on. An empty source still takes its
        // place: "a", "" and "c" with "-" become "a--c".
        joined += std::exchange(gap, separator.GetCString());
        joined += source->GetValue();
        // Stops reading sources once the limit is reached, so the text outgrows it by one
        // separator and source at most.
        if (joined.GetLength() >= LinkLimits::MaxJoinedLength)
        {
            joined.Truncate(LinkLimits::MaxJoinedLength);
            break;
        }
    }
    CPropagationStep::Charge(joined.GetLength() / LinkLimits::CharactersPerStep);
    ForEachDestinationExcept(nullptr, [&](ICaptureString& destination) { destination.SetValue(joined.GetCString()); });
}
} // namespace Nuvrel::DataModel::Objects
