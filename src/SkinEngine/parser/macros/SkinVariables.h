#pragma once

#include "SkinEngine/parser/ParserMessages.h"
#include "foundation/containers/NamedAttributes.h"

#include <vector>

namespace Nuvrel::AppEngine
{
/// The text that a formula's value gives a variable: an integer if it is one, otherwise twenty significant digits.
[[nodiscard]] Core::CCharString FormatNumber(double value);

/// The variables of a parse, and the scopes that end the local ones.
///
/// A scope is an open element, a running template or a round of a REPEAT. A local variable does not hide another of its
/// name: it overwrites that one for good.
class CSkinVariables
{
public:
    explicit CSkinVariables(CParserMessages log) : messages(log) {}

    [[nodiscard]] const Containers::IConstNamedAttributes& GetValues() const { return values; }
    void Set(const char* name, const char* value) { values.SetAttribute(name, value); }

    /// Handles a VARIABLE element.
    bool Declare(const Containers::IConstNamedAttributes& attributes);

    /// Handles a LOCAL_VARIABLE element, whose own scope is open. The variable belongs to the scope around that.
    bool DeclareLocal(const Containers::IConstNamedAttributes& attributes);

    void EnterScope() { ++depth; }
    void LeaveScope();

    /// Forgets every variable and scope.
    void Clear();

private:
    struct LocalVariable
    {
        int depth;
        Core::CCharString name;
    };

    void PopLocalVariables();

    const CParserMessages messages;
    Containers::CNamedAttributes values;
    std::vector<LocalVariable> locals;
    int depth = 0;
};
} // namespace Nuvrel::AppEngine
