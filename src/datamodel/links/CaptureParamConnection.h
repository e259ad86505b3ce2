#pragma once

#include "datamodel/links/BaseLink.h"
#include "datamodel/links/CaptureSubscription.h"
#include "datamodel/links/ParamMapping.h"

namespace Nuvrel::DataModel::Objects
{
/// Ties two parameters in both directions: a change or a capture of either one reaches the other.
///
/// The first parameter leads. The response maps it onto the second, and its value wins when the connection is enabled
/// or resumed and when the mapping changes. A paused connection still forwards captures.
class CCaptureParamConnection final : public CBaseLink, public CParamMapping
{
public:
    /// Mind the order. Either may be null, here and in the setters; nothing is forwarded until there are both.
    explicit CCaptureParamConnection(ICaptureParam* param2 = nullptr, ICaptureParam* param1 = nullptr);

    /// Ends the capture that the connection holds.
    ~CCaptureParamConnection() override;

    /// An enabled connection is disabled for the exchange.
    void SetParam1(ICaptureParam* param);
    void SetParam2(ICaptureParam* param);

    /// Whether a parameter is pulled back when the other does not accept its value. Not in the difference mode.
    void SetConstrained(bool enable) { constrained = enable; }
    bool IsConstrained() const { return constrained; }

    /// Forgets both parameters. The options and the enabled state stay.
    void Disconnect() override;

private:
    /// One of the two parameters.
    struct CEnd
    {
        void Hold();
        void Release();

        ICaptureParam* param = nullptr;
        double lastValue = 0;
        bool held = false; ///< Its capture was begun by the connection, not by a user.
        CCaptureSubscription subscription{};
    };

    void Start() override;
    void Stop() override;
    void OnMappingChanged() override { Propagate(first, second); }

    bool HasBothParams() const { return first.param && second.param; }
    void Listen(CEnd& from, CEnd& to);
    void Propagate(CEnd& from, CEnd& to);

    /// Writes `to`, and tells whether it accepted the value as it was.
    bool Write(const CEnd& from, const CEnd& to);

    void RememberValues();

    CEnd first;
    CEnd second;
    bool constrained = false;
    bool propagating = false;
};
} // namespace Nuvrel::DataModel::Objects
