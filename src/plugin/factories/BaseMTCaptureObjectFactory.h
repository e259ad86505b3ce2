#pragma once

#include "datamodel/capture/CaptureEvents.h"
#include "datamodel/capture/CaptureObjectFactory.h"
#include "foundation/events/MTEventProvider.h"
#include "foundation/threads/Lock.h"

namespace Nuvrel::Audio::Plugin
{

/// What inputs and outputs have in common: a descriptor, events and a captured state that any thread may use, and a
/// lock that they share with the other objects of their direction.
template <class T>
class TBaseMTCaptureObjectFactory : public DataModel::TCapturable<DataModel::TCaptureEvents<System::CMTEventProvider>,
                                                                  DataModel::TICaptureObjectFactory<T>>,
                                    public Core::ILock
{
public:
    const DataModel::TIConstInfo<T>& GetInfo() const override { return info; }

    void Lock() override { sharedLock.Lock(); }
    void Unlock() override { sharedLock.Unlock(); }

protected:
    /// Copies the descriptor. The lock must be re-entrant, and outlive the object.
    TBaseMTCaptureObjectFactory(const DataModel::TIConstInfo<T>& descriptor, Core::ILock& lock)
        : sharedLock(lock), info(descriptor)
    {
    }

    Core::ILock& sharedLock;

private:
    const DataModel::TInfo<T> info;
};

} // namespace Nuvrel::Audio::Plugin
