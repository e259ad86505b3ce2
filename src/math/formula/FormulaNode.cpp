/*
 * Appends a child by move and raises the stored depth with it, so reading a depth never walks the
 * tree.
 */
#include "math/formula/FormulaNode.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::Math
{

void CFormulaNode::AddChild(CFormulaNode&& child)
{
    depth = std::max(depth, child.depth + 1);
    children.push_back(std::move(child));
}

} // namespace Nuvrel::Math
