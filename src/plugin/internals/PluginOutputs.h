#pragma once

#include "datamodel/capture/CaptureParam.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/system/CriticalSection.h"
#include "plugin/factories/MTCaptureObjectFactory.h"
#include "plugin/factories/ObjectKinds.h"
#include "plugin/internals/PluginObjectLists.h"

namespace Nuvrel::Audio::Plugin
{

/// The outputs of a filter as other threads see them: its objects and its private parameters.
/// The public parameters are the host binding's.
class CPluginOutputs
{
public:
    /// The filter must outlive this object.
    explicit CPluginOutputs(DSP::IFilter& source);

    template <class T>
    TConstMTCaptureObjectFactories<T>& GetObjects()
    {
        return std::get<TConstMTCaptureObjectFactories<T>>(objects);
    }

    IOutputParams& GetPrivateParams() { return privateParams; }

    /// The lock that a reader holds while it copies an object.
    Core::ILock& GetLock() { return lock; }

    /// Has the filter update its objects, shows those that have changed, and announces them once the lock is free
    /// again. Call it on the thread that drives the filter; it does not allocate.
    ///
    /// Unless it may `wait` it gives up if a reader holds the lock, and returns false with everything still to be
    /// published. A filter without output objects publishes nothing, not even its private parameters.
    bool Publish(bool wait);

private:
    bool HasObjects() const;
    void UpdateObjects();
    void UpdatePrivateParams();
    void AnnounceObjects();

    DSP::IFilter& filter;
    System::CCriticalSection lock;
    TObjectKindTuple<TConstMTCaptureObjectFactories> objects;
    CoreUtilities::TDynamicCollection<DataModel::Objects::CMTCaptureParam, DataModel::Objects::IConstCaptureParam>
        privateParams;
};

} // namespace Nuvrel::Audio::Plugin
