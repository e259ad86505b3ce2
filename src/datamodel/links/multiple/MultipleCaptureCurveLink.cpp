/*
 * Combines the curves of all sources into one function and writes it to the destinations.
 * `operation` serves as a template: every update clones it, fills the clone with the current
 * source curves, and checks it against the limits before anything is written. Skins reach the four
 * operations through a table of names and factories.
 */
#include "datamodel/links/multiple/MultipleCaptureCurveLink.h"

#include "datamodel/links/FunctionGauge.h"
#include "math/functions/FunctionsOperation.h"

#include <string_view>
#include <utility>

namespace Nuvrel::DataModel::Objects
{
namespace
{
namespace Library = Math::FunctionsLibrary;

// Gives each operation a factory of the same signature, so that the table can hold plain function
// pointers.
template <auto Operation>
std::unique_ptr<CCurveOperation> Create()
{
    return std::make_unique<Math::TFunctionsOperation<Operation>>();
}

constexpr std::pair<std::string_view, std::unique_ptr<CCurveOperation> (*)()> operations[] = {
    {"+", Create<Library::Sum>},
    {"-", Create<Library::Difference>},
    {"*", Create<Library::Product>},
    {"/", Create<Library::Division>},
};
} // namespace

std::unique_ptr<CCurveOperation> CreateCurveOperation(Core::CTextView name)
{
    for (const auto& [operationName, create] : operations)
    {
        if (name.compare(operationName) == 0)
        {
            return create();
        }
    }
    return nullptr;
}

CMultipleCaptureCurveLink::CMultipleCaptureCurveLink() : operation(Create<Library::Sum>()) {}

void CMultipleCaptureCurveLink::SetOperation(const CCurveOperation& newOperation)
{
    // The caller keeps its own object; later changes to it do not reach the link.
    operation = newOperation.CloneAggregate();
    PushOptions();
}

void CMultipleCaptureCurveLink::Update(const IConstCaptureCurve* sender)
{
    const std::unique_ptr<CCurveOperation> combined = operation->CloneAggregate();
    // The count follows the sources, whatever count the given operation had, and index order
    // matters: with "-" or "/" a swap of two sources changes the result.
    combined->SetCount(static_cast<int>(GetSources().size()));
    for (int index = 0; index < combined->GetCount(); ++index)
    {
        combined->SetFunction(index, GetSources()[index]->GetValue());
    }
    // Checked before the copy below, so a combination beyond the limits is never cloned, and the
    // destinations keep their curves.
    if (!IsWithinFunctionLimits(*combined))
    {
        return;
    }

    // A copy owns its operands. It has to, because writing a destination that is also a source deletes its curve.
    const std::unique_ptr<Math::IFunction> result = combined->Clone();
    ForEachDestinationExcept(sender, [&](ICaptureCurve& destination) { destination.SetValue(*result); });
}
} // namespace Nuvrel::DataModel::Objects
