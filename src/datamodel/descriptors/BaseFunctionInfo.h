#pragma once

#include "datamodel/descriptors/ParamInfo.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace Nuvrel::DataModel::Objects
{
/// What the descriptors of curves and surfaces share: a descriptor for each axis, and a default function.
///
/// The last axis is the value of the function. Until a default function is set, the default is a `Constant` at the
/// default of that axis. A change of any axis is a change of this descriptor.
template <class Function, class Constant, std::size_t AxisCount>
class TBaseFunctionInfo : public CBaseObjectInfo
{
protected:
    using CAxisList = std::array<std::reference_wrapper<const IConstParamInfo>, AxisCount>;

    TBaseFunctionInfo(const char* name, const char* comment) : CBaseObjectInfo(name, comment) { WatchAxes(); }

    TBaseFunctionInfo(const char* name, const char* comment, const CAxisList& sourceAxes, const Function* function)
        : TBaseFunctionInfo(name, comment)
    {
        AssignAxes(sourceAxes);
        AssignDefault(function);
    }

    TBaseFunctionInfo(const TBaseFunctionInfo& other)
        : CBaseObjectInfo(other.GetName(), other.GetComment()), axes(other.axes), constant(other.constant)
    {
        AssignDefault(other.explicitDefault.get());
        WatchAxes();
    }

    const CParamInfo& GetAxis(std::size_t index) const { return axes[index]; }
    CParamInfo& GetAxis(std::size_t index) { return axes[index]; }

    const Function& GetDefaultFunction() const { return explicitDefault ? *explicitDefault : constant; }

    void SetDefaultFunction(const Function& function)
    {
        AssignDefault(&function);
        NotifyInfoChanged();
    }

    /// Takes over the texts, the axes and the default function of another descriptor, then notifies once.
    void CopyFields(const IConstObjectInfo& source, const CAxisList& sourceAxes, const Function& function)
    {
        if (&source != this)
        {
            AssignNameAndComment(source);
            AssignAxes(sourceAxes);
            AssignDefault(&function);
        }
        NotifyInfoChanged();
    }

private:
    void WatchAxes()
    {
        for (std::size_t index = 0; index < AxisCount; ++index)
        {
            subscriptions[index] = axes[index].GetInfoChangedEventProvider().Subscribe([this] { OnAxisChanged(); });
        }
    }

    void OnAxisChanged()
    {
        // Kept up to date here, not made on demand, so that reading a shared descriptor never writes to it.
        constant.SetValue(axes.back().GetDefault());
        if (!assigningAxes)
        {
            NotifyInfoChanged();
        }
    }

    void AssignAxes(const CAxisList& sourceAxes)
    {
        assigningAxes = true;
        for (std::size_t index = 0; index < AxisCount; ++index)
        {
            axes[index].CopyFrom(sourceAxes[index]);
        }
        assigningAxes = false;
    }

    void AssignDefault(const Function* function) { explicitDefault = function ? function->Clone() : nullptr; }

    std::array<CParamInfo, AxisCount> axes;
    Constant constant;
    std::unique_ptr<const Function> explicitDefault;
    bool assigningAxes = false;
    std::array<Core::CCallbackHelper, AxisCount> subscriptions;
};
} // namespace Nuvrel::DataModel::Objects
