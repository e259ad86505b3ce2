#include "foundation/containers/NamedAttributes.h"

#include "foundation/containers/StdIterator.h"

namespace Nuvrel::Containers
{
CNamedAttributes::CNamedAttributes(const IConstNamedAttributes& other)
{
    ForEachAttribute(other, [this](const char* name, const char* value) { SetAttribute(name, value); });
}

CNamedAttributes& CNamedAttributes::operator=(const IConstNamedAttributes& other)
{
    // By way of a copy, since the other attributes may be these or a view of them.
    values = CNamedAttributes(other).values;
    return *this;
}

const char* CNamedAttributes::GetAttribute(const char* name) const
{
    const auto found = values.find(name);
    return found != values.end() ? found->second.GetCString() : nullptr;
}

std::unique_ptr<CNamedAttributes::Iterator> CNamedAttributes::CreateNamesIterator() const
{
    return std::make_unique<TStdConstValueIterator<const char*, Map, SelectKey>>(values);
}

std::unique_ptr<CNamedAttributes::Iterator> CNamedAttributes::CreateValuesIterator() const
{
    return std::make_unique<TStdConstValueIterator<const char*, Map>>(values);
}

void CNamedAttributes::SetAttribute(const char* name, const char* value)
{
    if (!Core::CTextView(name).empty())
        values.insert_or_assign(name, value);
}
} // namespace Nuvrel::Containers
