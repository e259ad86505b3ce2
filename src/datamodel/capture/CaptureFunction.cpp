#include "datamodel/capture/CaptureFunction.h"

#include "math/library/LibraryFunction.h"

#include <type_traits>

namespace Nuvrel::DataModel::Objects
{
namespace
{
template <class Function>
using TInitialFunction =
    std::conditional_t<std::is_same_v<Function, Math::IFunction>, Math::TFunction<Math::FunctionsLibrary::Identity>,
                       Math::TBinaryFunction<Math::FunctionsLibrary::Average>>;
} // namespace

template <class Function>
TConstCaptureFunction<Function>::TConstCaptureFunction(Core::TOwnership<const Function> initial)
    : function(std::move(initial))
{
    if (!function)
    {
        function = TInitialFunction<Function>::GetInstance();
    }
}

template class TConstCaptureFunction<Math::IFunction>;
template class TConstCaptureFunction<Math::IBinaryFunction>;
} // namespace Nuvrel::DataModel::Objects
