/*
 * Records which source, named by an attribute, each target is to be connected to; the connection
 * itself is made later, through the model factory. The public functions choose the attribute and
 * the type of source, and Record does the rest. For each connection it also registers a command
 * that puts the placeholder back in the source's stead.
 */
#include "skinui/connections/Connections.h"

#include <memory>

namespace Nuvrel::AppEngine
{

using DataModel::Controls::CParamViewerConfig;

namespace
{

// `connect` both makes and undoes the connection, the latter by being called with the placeholder.
// Any setter that takes a source by reference will therefore do, such as SetParamInfo.
template <class Source, class Target>
void Record(const CElement& element, const char* attribute, Target& target, void (Target::*connect)(Source&))
{
    CSkinBuildContext& context = element.GetContext();
    // Only a connection that was made is undone: a load that a fault cut short never connects, and may have lost the
    // target on the exception's way out.
    const auto connected = std::make_shared<bool>(false);
    Source& placeholder = element.GetNotFound<Source>();
    // The target and the placeholder are held by reference, so both must still exist if this runs
    // after a connection was made. The flag is shared by the two lambdas and outlives this call.
    context.GetSkinUI().AddDisconnectCommand([&target, connect, &placeholder, connected] {
        if (*connected)
            (target.*connect)(placeholder);
    });
    // The flag is set before connecting, so a connection that throws halfway is undone as well.
    context.GetModelFactory().ConnectLater<Source>(
        target,
        [connect, connected](Target& connectedTarget, Source& source) {
            *connected = true;
            (connectedTarget.*connect)(source);
        },
        element.GetText(attribute));
}

template <class Source>
void Record(const CElement& element, const char* attribute, Core::TIConnect<Source>& target)
{
    Record(element, attribute, target, &Core::TIConnect<Source>::Connect);
}

} // namespace

void RecordParamConnection(const CElement& element, Core::TIConnect<ICaptureParam>& target)
{
    Record(element, "param_id", target);
}

void RecordConstParamConnection(const CElement& element, Core::TIConnect<const IConstCaptureParam>& target)
{
    Record(element, "param_id", target);
}

void RecordStringConnection(const CElement& element, Core::TIConnect<ICaptureString>& target)
{
    Record(element, "string_id", target);
}

void RecordConstStringConnection(const CElement& element, Core::TIConnect<const IConstCaptureString>& target)
{
    Record(element, "string_id", target);
}

void RecordConstCurveConnection(const CElement& element, Core::TIConnect<const IConstCaptureCurve>& target)
{
    Record(element, "curve_id", target);
}

void RecordConstSurfaceConnection(const CElement& element, Core::TIConnect<const IConstCaptureSurface>& target)
{
    Record(element, "surface_id", target);
}

void RecordParamInfoConnection(const CElement& element, CParamViewerConfig& target)
{
    Record(element, "param_info_id", target, &CParamViewerConfig::SetParamInfo);
}

void RecordActionConnection(const CElement& element, Core::TIConnect<IConstAction>& target)
{
    // "action" takes precedence, and "action_id" is read only without it.
    Record(element, element.Has("action") ? "action" : "action_id", target);
}

} // namespace Nuvrel::AppEngine
