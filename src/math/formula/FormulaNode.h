#pragma once

#include "math/formula/FormulaToken.h"

#include <string_view>
#include <vector>

namespace Nuvrel::Math
{

/// A node in the tree of a parsed formula. Its text points into the formula's text, which must outlive it.
///
/// - A literal is a leaf.
/// - An operator has its operands as children, from left to right. A unary minus has the type `Negate`.
/// - A name used as a value is a `Param` node over one `Identifier` leaf.
/// - Any other `Identifier` node is a call, with its arguments (possibly none) as children.
/// - Parentheses leave no node.
class CFormulaNode
{
public:
    explicit CFormulaNode(const CFormulaToken& token) : token(token) {}

    void AddChild(CFormulaNode&& child);

    FormulaTokenType GetType() const { return token.type; }
    std::string_view GetText() const { return token.text; }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    const CFormulaNode& GetChild(int index) const { return children[index]; }

    /// The number of nodes on the longest way down from this one, which counts too.
    int GetDepth() const { return depth; }

private:
    CFormulaToken token;
    std::vector<CFormulaNode> children;
    int depth = 1;
};

} // namespace Nuvrel::Math
