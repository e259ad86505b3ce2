#pragma once

#include "foundation/containers/Iterator.h"
#include "foundation/text/TextView.h"
#include "math/BinaryFunction.h"
#include "math/Function.h"

#include <memory>

namespace Nuvrel::Math
{
/// A function of the kind `T` (`IConstant`, `IFunction` or `IBinaryFunction`) with named parameters to be set later.
///
/// There are three kinds of parameter, each with names of its own: values (0 until set), functions (the identity until
/// bound) and binary functions (the average until bound). Names are case-sensitive and fixed for the object's life.
///
/// Nothing is synchronised: setting and evaluating are for one thread at a time.
template <class T>
class TIParametrizedFunction
{
public:
    using NameIterator = std::unique_ptr<Containers::IConstValueIterator<const char*>>;

    virtual ~TIParametrizedFunction() = default;

    /// The function itself, which follows the parameters and lives as long as this object. A clone stays as it was.
    virtual const T& GetFunction() const = 0;

    /// Each setter reaches every place that uses the name, and returns false when no parameter of its kind has it.
    /// A function is cloned: the caller keeps its own.
    virtual bool SetParameterValue(Core::CTextView name, double value) = 0;
    virtual bool SetParameterFunction(Core::CTextView name, const IFunction& function) = 0;
    virtual bool SetParameterBinaryFunction(Core::CTextView name, const IBinaryFunction& function) = 0;

    /// Each name once, in the order of first use. The iterators are never null and must not outlive this object.
    virtual NameIterator GetValueParameterNames() const = 0;
    virtual NameIterator GetFunctionParameterNames() const = 0;
    virtual NameIterator GetBinaryFunctionParameterNames() const = 0;
};
} // namespace Nuvrel::Math
