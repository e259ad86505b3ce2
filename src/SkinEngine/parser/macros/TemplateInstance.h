#pragma once

#include "SkinEngine/parser/macros/TemplateNode.h"

#include <vector>

namespace Nuvrel::AppEngine
{
/// One replay of a template. It keeps its place in a list of its own, so a deep body takes none of the thread's stack.
/// An exhausted `CExpansionBudget` finishes it on the spot.
class CParsedTemplateRootNodeInstance final : public IParsedTemplateInstance
{
public:
    /// The template and the handler must outlive the instance. Nothing is replayed before `Resume`.
    CParsedTemplateRootNodeInstance(const CTemplateRootNode& root, const Containers::IConstNamedAttributes& arguments,
                                    IParserElementHandler& target);

    bool Resume() override;

private:
    /// An element whose start has been replayed, and how far its children have.
    struct CParsedTemplateNodeInstance
    {
        const CTemplateNode* node;
        std::size_t nextChild = 0;
    };

    void Enter(const CTemplateNode& node);
    void Leave();

    IParserElementHandler& handler;
    Containers::CNamedAttributes parameters;
    std::vector<CParsedTemplateNodeInstance> openNodes; // The root comes first.
};
} // namespace Nuvrel::AppEngine
