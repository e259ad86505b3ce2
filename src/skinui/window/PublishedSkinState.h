#pragma once

#include "SkinEngine/model/SkinModel.h"

#include <memory>
#include <mutex>

namespace Nuvrel::AppEngine
{

/// The values of a skin's persistent objects as every thread may read them, while the skin itself stays with its own
/// thread.
///
/// Publishing puts a new snapshot in place of the old one; a reader keeps the snapshot it took for as long as it reads
/// it. A skin that is rebuilt or unloaded meanwhile therefore frees nothing that is being read, and no reader waits for
/// the skin's thread: the lock is held only to exchange the pointer.
class CPublishedSkinState final
{
public:
    using CState = CSkinModel::CState;
    using CSnapshot = std::shared_ptr<const CState>;

    /// Any thread. Nobody changes what it gives.
    CSnapshot Get() const;

    /// A copy that shares nothing with `state`, for a reader that changes it: an incremental stream is read over the
    /// present values.
    static CState Copy(const CState& state);

    /// Any thread, but the one that owns the skin is the only one that publishes while a skin is loaded.
    void Publish(CSnapshot state);

    /// The model's present values. On the model's thread.
    void Refresh(const CSkinModel& model);

private:
    mutable std::mutex mutex;
    CSnapshot snapshot = std::make_shared<const CState>();
};

} // namespace Nuvrel::AppEngine
