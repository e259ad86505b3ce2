#pragma once

#include "SkinEngine/model/MessageLogUser.h"
#include "SkinEngine/model/TypedLookup.h"
#include "foundation/events/EventProvider.h"
#include "foundation/runtime/DynamicObjectsDictionary.h"

#include <type_traits>

namespace Nuvrel::AppEngine
{
/// A dictionary that announces the entries that come and go, and explains in its log what it refuses or cannot find.
class ISkinDynamicObjectsDictionary : public virtual Runtime::IDynamicObjectsDictionary, public virtual IMessageLogUser
{
public:
    struct Entry
    {
        const char* name;
        Runtime::IDynamicObject* object;
    };

    /// Null while it has none.
    virtual Core::IMessageLog* GetMessageLog() const = 0;

    /// Fired once an entry is in.
    virtual Core::TIArgEventProvider<const Entry&>& GetAddedEvents() const = 0;

    /// Fired while an entry that is being detached or removed is still in; not by `Clear`.
    virtual Core::TIArgEventProvider<const Entry&>& GetRemovedEvents() const = 0;

    /// The object named `id` as an `Interface`, or null. With `report`, the log is told why there is none.
    /// A writable object is also found as a read-only one.
    template <class Interface>
    Interface* FindAs(const char* id, bool report = false) const
    {
        Core::IMessageLog* const log = report ? GetMessageLog() : nullptr;
        return RequireInterface<Interface>(Find(id), id, log, KindWord<std::remove_const_t<Interface>>);
    }

    // `FindAs` for each kind.
    auto* FindParam(const char* id, bool report) const { return FindAs<ICaptureParam>(id, report); }
    auto* FindString(const char* id, bool report) const { return FindAs<ICaptureString>(id, report); }
    auto* FindCurve(const char* id, bool report) const { return FindAs<ICaptureCurve>(id, report); }
    auto* FindSurface(const char* id, bool report) const { return FindAs<ICaptureSurface>(id, report); }
    auto* FindCustomProperty(const char* id, bool report) const { return FindAs<ICaptureCustomProperty>(id, report); }
    auto* FindCollection(const char* id, bool report) const { return FindAs<ICollection>(id, report); }
    auto* FindConstParam(const char* id, bool report) const { return FindAs<IConstCaptureParam>(id, report); }
    auto* FindConstString(const char* id, bool report) const { return FindAs<IConstCaptureString>(id, report); }
    auto* FindConstCurve(const char* id, bool report) const { return FindAs<IConstCaptureCurve>(id, report); }
    auto* FindConstSurface(const char* id, bool report) const { return FindAs<IConstCaptureSurface>(id, report); }
    auto* FindConstCollection(const char* id, bool report) const { return FindAs<IConstCollection>(id, report); }
    auto* FindParamInfo(const char* id, bool report) const { return FindAs<const IConstParamInfo>(id, report); }
    auto* FindAction(const char* id, bool report) const { return FindAs<IConstAction>(id, report); }
};
} // namespace Nuvrel::AppEngine
