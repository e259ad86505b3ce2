#pragma once

#include "foundation/events/Disconnect.h"

namespace Nuvrel::AppEngine
{
/// One copy of a collection's content: a small model, or a block of widgets.
///
/// `Disconnect` undoes what the item did to its parent. Its collection calls that once, before it has it deleted, and
/// may do so from inside one of the item's own links or controls: so `Disconnect` must not delete them.
class ISkinCollectionItem : public virtual Core::IDisconnect
{
public:
    /// Whether something outside the disconnected item still points into it, so that its deletion has to wait.
    [[nodiscard]] virtual bool IsInUse() const = 0;
};
} // namespace Nuvrel::AppEngine
