#pragma once

#include "math/BaseFunction.h"
#include "math/functions/FunctionsAggregate.h"
#include "math/library/LibraryCatalog.h"

#include <algorithm>
#include <array>
#include <span>

namespace Nuvrel::Math
{
namespace FunctionsLibrary
{
/// The library functions that exist as a `TFunctionsOperation`.
inline constexpr TCatalog OperationCatalog{
    TEntry<Sum>{"{B8280134-87FF-44ae-809E-1B645160B214}"},
    TEntry<Difference>{"{F95377FF-6828-4a2d-8CB9-2A63C47EA65D}"},
    TEntry<Product>{"{3D5E106B-C306-476c-8817-24E755168A5C}"},
    TEntry<Division>{"{41B8F3B2-540C-4c85-B874-FFA435C71129}"},
};
} // namespace FunctionsLibrary

/// Combines the values of its functions at the same x from left to right: (f0(x) - f1(x)) - f2(x) for a difference.
///
/// An empty first slot stands for 0, even in a product; the other empty slots are skipped.
template <auto Operation>
class TFunctionsOperation final : public TBaseFunction<TFunctionsOperation<Operation>, TNFunctionsAggregate<IFunction>>
{
public:
    static constexpr const char* ClassId = FunctionsLibrary::OperationCatalog.ClassIdOf<Operation>();

    using TFunctionsOperation::TBaseFunction::TBaseFunction;

    std::unique_ptr<TNFunctionsAggregate<IFunction>> CloneAggregate() const override
    {
        return std::make_unique<TFunctionsOperation>(*this);
    }

    /// Takes on an operation of the same kind in place, with its functions where they allow it; declines any other.
    bool AssignFrom(const IFunction& source) override
    {
        const auto* other = dynamic_cast<const TFunctionsOperation*>(&source);
        if (!other)
            return false;
        this->AssignSlotsFrom(*other);
        return true;
    }

    double GetValue(double x) const override
    {
        double result = 0;
        for (int index = 0; index < this->GetCount(); ++index)
        {
            if (const IFunction* function = this->GetFunction(index))
            {
                const double operand = function->GetValue(x);
                result = index == 0 ? operand : Operation(result, operand);
            }
        }
        return result;
    }

    /// Each function takes a chunk of the arguments in one call, which a table evaluates for much less.
    void GetValues(std::span<double> arguments) const override
    {
        std::array<double, chunkSize> chunk;
        std::array<double, chunkSize> operands;
        while (!arguments.empty())
        {
            const std::span<double> results = arguments.first(std::min(arguments.size(), chunkSize));
            arguments = arguments.subspan(results.size());
            std::copy(results.begin(), results.end(), chunk.begin());
            std::fill(results.begin(), results.end(), 0.0);
            for (int index = 0; index < this->GetCount(); ++index)
            {
                const IFunction* function = this->GetFunction(index);
                if (!function)
                    continue;
                const std::span<double> values = std::span(operands).first(results.size());
                std::copy_n(chunk.begin(), values.size(), values.begin());
                function->GetValues(values);
                if (index == 0)
                    std::copy(values.begin(), values.end(), results.begin());
                else
                    std::transform(results.begin(), results.end(), values.begin(), results.begin(),
                                   [](double result, double operand) { return Operation(result, operand); });
            }
        }
    }

private:
    /// The arguments that go through the functions at a time, which the stack holds twice.
    static constexpr std::size_t chunkSize = 256;
};
} // namespace Nuvrel::Math
