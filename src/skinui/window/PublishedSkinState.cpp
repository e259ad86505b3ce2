#include "skinui/window/PublishedSkinState.h"

#include <utility>

namespace Nuvrel::AppEngine
{
namespace
{
template <class List>
void CopyList(const List& from, List& to)
{
    for (const auto& element : from)
    {
        if constexpr (requires { element.value->Clone(); })
            to.emplace_back(element.name, element.value ? element.value->Clone() : nullptr);
        else
            to.emplace_back(element.name, element.value);
    }
}
} // namespace

CPublishedSkinState::CSnapshot CPublishedSkinState::Get() const
{
    const std::lock_guard guard(mutex);
    return snapshot;
}

CPublishedSkinState::CState CPublishedSkinState::Copy() const
{
    const CSnapshot source = Get();
    CState copy;
    CopyList(source->params, copy.params);
    CopyList(source->curves, copy.curves);
    CopyList(source->surfaces, copy.surfaces);
    CopyList(source->strings, copy.strings);
    CopyList(source->properties, copy.properties);
    CopyList(source->collectionCounts, copy.collectionCounts);
    return copy;
}

void CPublishedSkinState::Publish(CState state)
{
    CSnapshot published = std::make_shared<const CState>(std::move(state));
    {
        const std::lock_guard guard(mutex);
        std::swap(snapshot, published);
    }
    // The previous snapshot, if nobody reads it any more, is freed here, outside the lock.
}

void CPublishedSkinState::Refresh(const CSkinModel& model)
{
    CState state;
    model.GetState(state);
    Publish(std::move(state));
}

} // namespace Nuvrel::AppEngine
