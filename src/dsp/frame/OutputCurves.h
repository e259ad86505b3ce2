#pragma once

#include "dsp/frame/Filter.h"

#include <vector>

namespace Nuvrel::Audio::DSP
{

/// The output curves of a filter that keeps them by value, with their change flags.
template <class Function>
class TOutputCurves final : public virtual TIOutputValues<DataModel::CurveValue>
{
public:
    explicit TOutputCurves(int count) : curves(count), changes(count) {}

    int GetCount() const override { return static_cast<int>(curves.size()); }
    const Math::IFunction& GetValue(int index) const override { return curves[index]; }

    Function& operator[](int index) { return curves[index]; }
    void MarkChanged(int index) { changes.GetItem(index)->SetDirty(); }
    IChangeFlags& GetChanges() { return changes; }

private:
    std::vector<Function> curves;
    CChangeFlags changes;
};

} // namespace Nuvrel::Audio::DSP
