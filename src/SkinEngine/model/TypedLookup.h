#pragma once

#include "datamodel/Collection.h"
#include "datamodel/actions/Action.h"
#include "datamodel/capture/CaptureObject.h"
#include "foundation/log/MessageLog.h"
#include "foundation/runtime/DynamicObject.h"

namespace Nuvrel::AppEngine
{
// The kinds of object that a model holds, under the names that the whole engine uses.
using DataModel::ICollection;
using DataModel::IConstCollection;
using DataModel::Objects::ICaptureCurve;
using DataModel::Objects::ICaptureCustomProperty;
using DataModel::Objects::ICaptureParam;
using DataModel::Objects::ICaptureString;
using DataModel::Objects::ICaptureSurface;
using DataModel::Objects::IConstAction;
using DataModel::Objects::IConstCaptureCurve;
using DataModel::Objects::IConstCaptureCustomProperty;
using DataModel::Objects::IConstCaptureParam;
using DataModel::Objects::IConstCaptureString;
using DataModel::Objects::IConstCaptureSurface;
using DataModel::Objects::IConstParamInfo;

/// What messages call the objects that offer `Interface`.
template <class Interface>
inline constexpr const char* KindWord = nullptr;

// clang-format off
template <> inline constexpr const char* KindWord<ICaptureParam> = "parameter";
template <> inline constexpr const char* KindWord<ICaptureString> = "string";
template <> inline constexpr const char* KindWord<ICaptureCurve> = "curve";
template <> inline constexpr const char* KindWord<ICaptureSurface> = "surface";
template <> inline constexpr const char* KindWord<ICaptureCustomProperty> = "custom property";
template <> inline constexpr const char* KindWord<ICollection> = "collection";
template <> inline constexpr const char* KindWord<IConstCaptureParam> = "read only parameter";
template <> inline constexpr const char* KindWord<IConstCaptureString> = "read only string";
template <> inline constexpr const char* KindWord<IConstCaptureCurve> = "read only curve";
template <> inline constexpr const char* KindWord<IConstCaptureSurface> = "read only surface";
template <> inline constexpr const char* KindWord<IConstCollection> = "read only collection";
template <> inline constexpr const char* KindWord<IConstParamInfo> = "parameter info";
template <> inline constexpr const char* KindWord<IConstAction> = "action";
// clang-format on

/// Logs the error of a failed lookup: that nothing has the identifier, or else that its object is of another kind.
void ReportFailedLookup(Core::IMessageLog& log, const char* id, bool objectExists, const char* kindWord);

/// The `Interface` of what a search for `id` has given, which may be nothing. Null is explained in the log, if any.
template <class Interface>
Interface* RequireInterface(Runtime::IDynamicObject* found, const char* id, Core::IMessageLog* log,
                            const char* kindWord)
{
    Interface* const object = found ? found->GetInterface<Interface>() : nullptr;
    if (!object && log)
        ReportFailedLookup(*log, id, found != nullptr, kindWord);
    return object;
}
} // namespace Nuvrel::AppEngine
