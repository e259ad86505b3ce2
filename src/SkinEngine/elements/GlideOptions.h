#pragma once

#include "SkinEngine/connections/ExposedOptions.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/parser/AttributeReaders.h"

namespace Nuvrel::AppEngine
{
/// Reads what an animator and an animated link share: the options "refresh_time_ms" and "enabled", and "duration_ms",
/// where -1 keeps the object's own. False if the name of an option is taken.
template <class Glide>
bool ReadGlideOptions(const CBuildContext& context, Glide& glide, const Containers::IConstNamedAttributes& attributes)
{
    constexpr int keepDuration = -1;
    const int duration = GetIntAttribute(attributes, ModelVocabulary::Attribute::DurationMs, keepDuration);
    if (duration != keepDuration)
        glide.SetDuration(duration);

    const bool timed = ReadRefreshTimeOption(context, glide, attributes);
    return ReadEnabledOption(context, glide, attributes) && timed;
}
} // namespace Nuvrel::AppEngine
