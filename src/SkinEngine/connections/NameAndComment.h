#pragma once

#include "datamodel/descriptors/ObjectInfo.h"
#include "foundation/containers/NamedAttributes.h"

namespace Nuvrel::AppEngine
{
/// Gives a descriptor the attributes `prefix` + "name" and `prefix` + "comment"; an absent one gives null.
inline void ReadNameAndComment(DataModel::IObjectInfo& info, const Containers::IConstNamedAttributes& attributes,
                               const char* prefix = nullptr)
{
    const Core::CCharString start(prefix);
    info.SetName(attributes.GetAttribute((start + "name").GetCString()));
    info.SetComment(attributes.GetAttribute((start + "comment").GetCString()));
}
} // namespace Nuvrel::AppEngine
