/*
 * Replays a recorded tree depth first into a handler, with openNodes as the stack of the walk.
 * Resume returns false at the inner content mark, and a later call goes on from the same stack. It
 * returns true once the stack is empty or the budget is exhausted.
 */
#include "SkinEngine/parser/macros/TemplateInstance.h"

#include "SkinEngine/parser/ExpansionBudget.h"
#include "SkinEngine/parser/macros/Substitution.h"

namespace Nuvrel::AppEngine
{
CParsedTemplateRootNodeInstance::CParsedTemplateRootNodeInstance(const CTemplateRootNode& root,
                                                                 const Containers::IConstNamedAttributes& arguments,
                                                                 IParserElementHandler& target)
    : handler(target), parameters(root.GetAttributes()), openNodes{{&root}}
{
    ForEachAttribute(arguments, [this](const char* name, const char* value) { parameters.SetAttribute(name, value); });
    CExpansionBudget().SpendOn(parameters);
}

bool CParsedTemplateRootNodeInstance::Resume()
{
    const CExpansionBudget budget(1);
    while (!openNodes.empty() && !budget.IsExhausted())
    {
        auto& [node, nextChild] = openNodes.back();
        if (nextChild == node->GetChildren().size())
        {
            Leave();
            continue;
        }

        // The index moves on before the mark is tested, so the next Resume starts after it. It
        // must also precede Enter, whose push_back can invalidate nextChild.
        const CTemplateNode& child = *node->GetChildren()[nextChild++];
        if (child.IsInnerContent())
            return false;
        Enter(child);
    }
    return true;
}

void CParsedTemplateRootNodeInstance::Enter(const CTemplateNode& node)
{
    // Works on a copy, so the template keeps its references for the next instance.
    Containers::CNamedAttributes attributes(node.GetAttributes());
    SubstituteNamesInAttributes(parameters, attributes);
    openNodes.push_back({&node});
    handler.StartElement(node.GetName(), attributes);
}

void CParsedTemplateRootNodeInstance::Leave()
{
    const CTemplateNode& node = *openNodes.back().node;
    openNodes.pop_back();
    // The root sent no start, so it gets no end.
    if (!openNodes.empty())
        handler.EndElement(node.GetName());
}
} // namespace Nuvrel::AppEngine
