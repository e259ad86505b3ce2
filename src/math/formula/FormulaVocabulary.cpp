/*
 * Turns operator tokens and built-in names into function objects of the library. Four constant
 * tables pair each word with the getter of a library instance, one table for each combination of
 * operator or name with one or two arguments. The public functions differ only in the table they
 * pass to `Create`, which searches it and clones the instance found, so callers own what they get
 * and never hold the library's instance itself.
 */
#include "math/formula/FormulaVocabulary.h"

#include "math/library/LibraryFunction.h"

#include <algorithm>
#include <cstddef>

namespace Nuvrel::Math::FormulaVocabulary
{
namespace
{
using namespace FunctionsLibrary;
using Token = FormulaTokenType;

// One table row. It keeps the getter and not the instance, so the tables can be compile-time
// constants and a getter runs only once its word is matched.
template <class Word, class Interface>
struct TMeaning
{
    Word word;
    Interface& (*getInstance)();
};

// `Minus` has no row here because the parser has already turned a unary minus into `Negate`; only
// the binary table knows `Minus`.
constexpr TMeaning<Token, IFunction> UnaryOperators[] = {
    {Token::Negate, TFunction<Negate>::GetInstance},
    {Token::Not, TFunction<Not>::GetInstance},
};

/// "%" is missing: it is part of the grammar, but the library has no remainder.
constexpr TMeaning<Token, IBinaryFunction> BinaryOperators[] = {
    {Token::Or, TBinaryFunction<Or>::GetInstance},
    {Token::And, TBinaryFunction<And>::GetInstance},
    {Token::Equals, TBinaryFunction<Equality>::GetInstance},
    {Token::NotEquals, TBinaryFunction<NotEqual>::GetInstance},
    {Token::LowerThan, TBinaryFunction<LowerThan>::GetInstance},
    {Token::LowerThanEqual, TBinaryFunction<LowerThanEqual>::GetInstance},
    {Token::GreaterThan, TBinaryFunction<GreaterThan>::GetInstance},
    {Token::GreaterThanEqual, TBinaryFunction<GreaterThanEqual>::GetInstance},
    {Token::Plus, TBinaryFunction<Sum>::GetInstance},
    {Token::Minus, TBinaryFunction<Difference>::GetInstance},
    {Token::Multiply, TBinaryFunction<Product>::GetInstance},
    {Token::Divide, TBinaryFunction<Division>::GetInstance},
    {Token::Power, TBinaryFunction<Power>::GetInstance},
};

// Names are matched exactly, so "Sin" is not found. `TParametrizedFunctionFormulaBuilder` makes a
// parameter of a name that is missing here, so a new row changes the meaning of formulas that use
// that name for a function parameter.
constexpr TMeaning<std::string_view, IFunction> UnaryFunctions[] = {
    {"exp", TFunction<Exp>::GetInstance},   {"log", TFunction<Log>::GetInstance},
    {"cosh", TFunction<Cosh>::GetInstance}, {"sinh", TFunction<Sinh>::GetInstance},
    {"tanh", TFunction<Tanh>::GetInstance}, {"sqrt", TFunction<SquareRoot>::GetInstance},
    {"cos", TFunction<Cos>::GetInstance},   {"sin", TFunction<Sin>::GetInstance},
    {"tan", TFunction<Tan>::GetInstance},   {"floor", TFunction<Floor>::GetInstance},
    {"ceil", TFunction<Ceil>::GetInstance}, {"round", TFunction<Round>::GetInstance},
    {"abs", TFunction<Abs>::GetInstance},
};

// Apart from the unary names, so the count of arguments matters: `CreateUnaryFunction` gives null
// for "min", and `CreateBinaryFunction` gives null for "sin".
constexpr TMeaning<std::string_view, IBinaryFunction> BinaryFunctions[] = {
    {"min", TBinaryFunction<Min>::GetInstance},
    {"max", TBinaryFunction<Max>::GetInstance},
};

template <class Word, class Interface, std::size_t Count>
std::unique_ptr<Interface> Create(const TMeaning<Word, Interface> (&meanings)[Count], Word word)
{
    // A linear search that stops at the first match, so a second row for the same word would have
    // no effect.
    const auto meaning = std::ranges::find(meanings, word, &TMeaning<Word, Interface>::word);
    return meaning != std::end(meanings) ? meaning->getInstance().Clone() : nullptr;
}
} // namespace

std::unique_ptr<IFunction> CreateUnaryOperator(FormulaTokenType type)
{
    return Create(UnaryOperators, type);
}

std::unique_ptr<IBinaryFunction> CreateBinaryOperator(FormulaTokenType type)
{
    return Create(BinaryOperators, type);
}

std::unique_ptr<IFunction> CreateUnaryFunction(std::string_view name)
{
    return Create(UnaryFunctions, name);
}

std::unique_ptr<IBinaryFunction> CreateBinaryFunction(std::string_view name)
{
    return Create(BinaryFunctions, name);
}
} // namespace Nuvrel::Math::FormulaVocabulary
