#pragma once

#include "foundation/containers/ElementAccess.h"
#include "foundation/containers/Iterator.h"

#include <utility>

namespace Nuvrel::Containers
{
/// The walk over a standard container that the iterators below share.
template <typename Container>
class TStdIteration : public virtual IIteration
{
public:
    explicit TStdIteration(Container& walked) : container(walked), position(walked.end()) {}

    bool IsEnd() const override { return position == container.end(); }
    void SetEnd() override { position = container.end(); }
    void First() override { position = container.begin(); }

    void Next() override
    {
        if (!IsEnd())
            ++position;
    }

protected:
    Container& container;
    decltype(std::declval<Container&>().begin()) position;
};

/// Presents the elements of a standard container as values. With `SelectKey` it walks the keys of a map.
template <typename T, typename Container, typename Selector = SelectStored>
class TStdConstValueIterator final : public TStdIteration<const Container>, public virtual IConstValueIterator<T>
{
public:
    using TStdIteration<const Container>::TStdIteration;

    T GetCurrent() const override { return ValueOf<T>(Selector()(*this->position)); }
};

/// Presents the objects in a standard container, whether it stores them by value, by pointer or in holders.
template <typename T, typename Container>
class TStdConstIterator final : public TStdIteration<const Container>, public virtual IConstIterator<T>
{
public:
    using TStdIteration<const Container>::TStdIteration;

    const T* GetCurrent() const override
    {
        return this->IsEnd() ? nullptr : ObjectOf<const T>(SelectStored()(*this->position));
    }
};

/// A `TStdConstIterator` whose objects can be modified.
template <typename T, typename Container>
class TStdIterator : public TStdIteration<Container>, public virtual IIterator<T>
{
public:
    using TStdIteration<Container>::TStdIteration;

    const T* GetCurrent() const override { return GetObjectAtPosition(); }
    T* GetCurrent() override { return GetObjectAtPosition(); }

private:
    T* GetObjectAtPosition() const { return this->IsEnd() ? nullptr : ObjectOf<T>(SelectStored()(*this->position)); }
};

/// A `TStdIterator` that also walks backward.
template <typename T, typename Container>
class TStd2WaysIterator final : public TStdIterator<T, Container>, public virtual I2WaysIterator<T>
{
public:
    using TStdIterator<T, Container>::TStdIterator;
    using TStdIterator<T, Container>::GetCurrent;

    void Last() override
    {
        this->SetEnd();
        StepBack();
    }

    void Previous() override
    {
        if (!this->IsEnd())
            StepBack();
    }

private:
    void StepBack()
    {
        if (this->position == this->container.begin())
            this->SetEnd();
        else
            --this->position;
    }
};
} // namespace Nuvrel::Containers
