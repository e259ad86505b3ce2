#pragma once

#include "foundation/events/EventProvider.h"
#include "gui/layout/Alignment.h"

#include <optional>

namespace Nuvrel::Layout
{

/// The relative length of a cell or table row that has none; any negative number means the same.
inline constexpr float notRelative = -1.0f;

/// How a group places and sizes one of its children. GUI thread only.
class ILayoutOptions
{
public:
    virtual ~ILayoutOptions() = default;

    /// The child's place within the space that the group gives it.
    virtual void SetVAlign(Alignment alignment) = 0;
    virtual void SetHAlign(Alignment alignment) = 0;

    /// Fixes the child, for good, at a distance from the group's origin. Margins do not count, and tables ignore it.
    virtual void SetHPosition(int x) = 0;
    virtual void SetVPosition(int y) = 0;

    /// Sizes the child as a fraction of the group within its margins, or notRelative.
    virtual void SetWidth(float fraction) = 0;
    virtual void SetHeight(float fraction) = 0;

    /// The child's weight when spare length is shared out; 0 takes none.
    virtual void SetFlex(float flex) = 0;

    virtual Alignment GetVAlign() const = 0;
    virtual Alignment GetHAlign() const = 0;
    virtual int GetHPosition() const = 0;
    virtual int GetVPosition() const = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual float GetFlex() const = 0;

    /// Fired by every setter that changes something.
    virtual Core::IEventProvider& GetChangeEvents() const = 0;
};

/// Layout options: at first centred, with no fixed position, no relative size and no flex.
class CLayoutOptions final : public ILayoutOptions
{
public:
    CLayoutOptions() = default;

    /// Copies the values but not the listeners.
    CLayoutOptions(const CLayoutOptions& other) : values(other.values) {}

    void SetVAlign(Alignment alignment) override;
    void SetHAlign(Alignment alignment) override;
    void SetHPosition(int x) override;
    void SetVPosition(int y) override;
    void SetWidth(float fraction) override;
    void SetHeight(float fraction) override;
    void SetFlex(float flex) override;

    Alignment GetVAlign() const override { return values.alignment.vertical; }
    Alignment GetHAlign() const override { return values.alignment.horizontal; }
    int GetHPosition() const override { return values.position.horizontal.value_or(0); }
    int GetVPosition() const override { return values.position.vertical.value_or(0); }
    float GetWidth() const override { return values.relativeLength.horizontal; }
    float GetHeight() const override { return values.relativeLength.vertical; }
    float GetFlex() const override { return values.flex; }
    Core::IEventProvider& GetChangeEvents() const override { return changed; }

    Alignment GetAlignment(Axis axis) const { return values.alignment[axis]; }
    std::optional<int> GetFixedPosition(Axis axis) const { return values.position[axis]; }
    bool IsRelative(Axis axis) const { return values.relativeLength[axis] >= 0; }
    float GetRelativeLength(Axis axis) const { return values.relativeLength[axis]; }

private:
    struct Values
    {
        TPerAxis<Alignment> alignment{Alignment::Center, Alignment::Center};
        TPerAxis<std::optional<int>> position;
        TPerAxis<float> relativeLength{notRelative, notRelative};
        float flex = 0;
    };

    template <class Field, class Value>
    void Change(Field& field, Value value);

    Values values;
    mutable Core::CEventProvider changed;
};

/// A fraction of a length, without the last part of a pixel.
int GetFractionOf(Length length, float fraction);

} // namespace Nuvrel::Layout
