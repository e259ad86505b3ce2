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

CPublishedSkinState::CState CPublishedSkinState::Copy(const CState& state)
{
    CState copy;
    CopyList(state.params, copy.params);
    CopyList(state.curves, copy.curves);
    CopyList(state.surfaces, copy.surfaces);
    CopyList(state.strings, copy.strings);
    CopyList(state.properties, copy.properties);
    CopyList(state.collectionCounts, copy.collectionCounts);
    return copy;
}

void CPublishedSkinState::Publish(CSnapshot published)
{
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
    Publish(std::make_shared<const CState>(std::move(state)));
}

} // namespace Nuvrel::AppEngine
