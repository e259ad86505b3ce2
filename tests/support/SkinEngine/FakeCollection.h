/*
 * Stores a count and notifies its listeners before and after each SetCount, even when the number
 * stays the same.
 */
#pragma once

#include "datamodel/Collection.h"

namespace Nuvrel::Testing
{
/// A count with its events, and no items.
class CFakeCollection final : public virtual DataModel::ICollection
{
public:
    int GetCount() const override { return count; }

    void SetCount(int newCount) override
    {
        // Going from 2 to 5, these listeners are given 5 while GetCount still returns 2.
        countChanging.Notify(newCount);
        count = newCount;
        countChanged.Notify();
    }

    Core::TIArgEventProvider<int>& GetCountChangingEventProvider() const override { return countChanging; }
    Core::IEventProvider& GetCountChangedEventProvider() const override { return countChanged; }
    void Disconnect() override {}

private:
    int count = 0;
    mutable Core::TArgEventProvider<int> countChanging;
    mutable Core::CEventProvider countChanged;
};
} // namespace Nuvrel::Testing
