#pragma once

namespace Nuvrel::DataModel
{
/// One stage of a change on its way through linked objects. Steps inside one another on a thread make one propagation.
/// Make them on the stack: the outermost step ends the propagation, and one whose outermost step has left the stack
/// without ending is forgotten as `StackFrames.h` tells.
///
///     if (const CPropagationStep step; step.IsAllowed())
///         destination.SetValue(value);
class [[nodiscard]] CPropagationStep
{
public:
    CPropagationStep();
    CPropagationStep(const CPropagationStep&) = delete;
    CPropagationStep& operator=(const CPropagationStep&) = delete;
    ~CPropagationStep();

    /// False beyond the `LinkLimits`, where the change is to go no further.
    [[nodiscard]] bool IsAllowed() const { return allowed; }

    /// Counts heavy work, such as copying a large value, as further steps of the running propagation, if there is one.
    static void Charge(int steps);

private:
    bool allowed;
};

/// A listener that runs `passOn` as a step, and skips it when that is not allowed.
template <class Function>
auto AsPropagationStep(Function passOn)
{
    return [passOn] {
        if (const CPropagationStep step; step.IsAllowed())
        {
            passOn();
        }
    };
}
} // namespace Nuvrel::DataModel
