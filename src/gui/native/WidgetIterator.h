#pragma once

#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

/// Walks the child windows of a widget, from the top of the z-order down. Those that are not ours are given adapters.
class CWidgetIterator final : public virtual Containers::I2WaysIterator<IWidget>
{
public:
    /// The parent must outlive the iterator.
    explicit CWidgetIterator(const IWidget& parent) : parent(parent) {}

    bool IsEnd() const override { return current == nullptr; }
    void SetEnd() override { current = nullptr; }
    void First() override;
    void Last() override;
    void Next() override;
    void Previous() override;
    const IWidget* GetCurrent() const override { return current; }
    IWidget* GetCurrent() override { return current; }

private:
    void Step(UINT direction);

    const IWidget& parent;
    IWidget* current = nullptr;
};

} // namespace Nuvrel::GUI
