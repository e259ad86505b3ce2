#pragma once

#include "math/composite/FunctionProxy.h"
#include "math/formula/FormulaKind.h"
#include "math/formula/FormulaParameters.h"
#include "math/formula/ParametrizedFunction.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Nuvrel::Math
{
/// A built formula, with the means to reach the placeholders inside it by name.
///
/// Its builder asks for a placeholder wherever a parameter is used, makes them all part of one function, and attaches
/// that function. Until then nothing of `TIParametrizedFunction` may be called.
template <class T>
class TParametrizedFunction final : public virtual TIParametrizedFunction<T>
{
public:
    using typename TIParametrizedFunction<T>::NameIterator;

    std::unique_ptr<T> AddValueParameter(std::string_view name) { return values.Add(name); }
    std::unique_ptr<IFunction> AddFunctionParameter(std::string_view name) { return curves.Add(name); }
    std::unique_ptr<IBinaryFunction> AddBinaryFunctionParameter(std::string_view name) { return surfaces.Add(name); }

    void Attach(std::unique_ptr<T> function) { root = std::move(function); }

    const T& GetFunction() const override { return *root; }

    bool SetParameterValue(Core::CTextView name, double value) override
    {
        const auto constants = values.Find(name);
        for (auto* constant : constants)
            constant->SetValue(value);
        return !constants.empty();
    }

    bool SetParameterFunction(Core::CTextView name, const IFunction& function) override
    {
        return Bind(curves.Find(name), function);
    }

    bool SetParameterBinaryFunction(Core::CTextView name, const IBinaryFunction& function) override
    {
        return Bind(surfaces.Find(name), function);
    }

    NameIterator GetValueParameterNames() const override { return values.GetNames(); }
    NameIterator GetFunctionParameterNames() const override { return curves.GetNames(); }
    NameIterator GetBinaryFunctionParameterNames() const override { return surfaces.GetNames(); }

private:
    /// The proxies share one clone, which the first of them owns.
    template <class Proxy, class Interface>
    static bool Bind(std::span<Proxy* const> proxies, const Interface& function)
    {
        if (proxies.empty())
            return false;

        std::unique_ptr<Interface> clone = function.Clone();
        for (Proxy* proxy : proxies.subspan(1))
            proxy->SetFunction(*clone);
        proxies.front()->SetFunction(std::move(clone));
        return true;
    }

    TFormulaParameters<typename TFormulaKind<T>::Constant> values;
    TFormulaParameters<CFunctionProxy> curves;
    TFormulaParameters<CBinaryFunctionProxy> surfaces;
    std::unique_ptr<T> root;
};
} // namespace Nuvrel::Math
