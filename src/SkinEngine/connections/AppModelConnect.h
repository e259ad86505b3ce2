#pragma once

#include "SkinEngine/model/TypedLookup.h"
#include "foundation/threads/ThreadInvoker.h"
#include "foundation/threads/TimerProvider.h"

namespace Nuvrel::AppEngine
{
class CBuildContext;

/// The narrow view of a model through which custom actions and custom widgets find their objects.
///
/// The view lives for one call of their `Connect`. What it returns stays valid until they are disconnected.
class IAppModelConnect
{
public:
    virtual ~IAppModelConnect() = default;

    /// Null, without a message, when there is none; see `LookUpObject`.
    virtual Runtime::IDynamicObject* GetObject(const char* id) = 0;

    virtual System::IThreadInvoker& GetThreadInvoker() const = 0;
    virtual System::ITimerProvider& GetTimerProvider() const = 0;
};

/// The object named `id` as an `Interface`. Null is explained in the log, if any, with the given word for the kind.
template <class Interface>
Interface* LookUpObject(IAppModelConnect& model, const char* id, Core::IMessageLog* log, const char* kindWord)
{
    return RequireInterface<Interface>(model.GetObject(id), id, log, kindWord);
}

/// What the views of the two passes share. The context is borrowed.
class CBaseAppModel : public virtual IAppModelConnect
{
public:
    explicit CBaseAppModel(const CBuildContext& context) : context(context) {}

    System::IThreadInvoker& GetThreadInvoker() const override;
    System::ITimerProvider& GetTimerProvider() const override;

protected:
    const CBuildContext& context;
};

/// The view of the first pass: it has no objects yet, but notes every identifier that is asked for as used.
class CPreProAppModel : public CBaseAppModel
{
public:
    using CBaseAppModel::CBaseAppModel;

    Runtime::IDynamicObject* GetObject(const char* id) override;
};

/// The view of the link phase, which gives the model's objects.
class CLinkAppModel : public CBaseAppModel
{
public:
    using CBaseAppModel::CBaseAppModel;

    Runtime::IDynamicObject* GetObject(const char* id) override;
};
} // namespace Nuvrel::AppEngine
