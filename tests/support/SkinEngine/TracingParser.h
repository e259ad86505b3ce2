#pragma once

#include "SkinEngine/parser/SkinParser.h"
#include "foundation/log/MemMessageLog.h"

#include <map>
#include <string>
#include <vector>

namespace Nuvrel::Testing
{
/// " a=1 b=2", in the order of the names.
inline std::string Describe(const Containers::IConstNamedAttributes& attributes)
{
    std::map<std::string, std::string> sorted;
    ForEachAttribute(attributes, [&](const char* name, const char* value) { sorted[name] = value; });
    std::string text;
    for (const auto& [name, value] : sorted)
        text += " " + name + "=" + value;
    return text;
}

/// A parser with the root R, whose elements A and B leave a trace such as "(A x=1(B))".
struct CTracingParser
{
    using Attributes = Containers::IConstNamedAttributes;

    CTracingParser()
    {
        parser.SetRootElement("R");
        parser.RegisterElement("R", [](const Attributes&) { return true; });
        for (const char* name : {"A", "B"})
        {
            const auto start = [this, name](const Attributes& attributes) {
                trace += "(" + (name + Describe(attributes));
                return !AppEngine::HasAttribute(attributes, "refuse");
            };
            const auto end = [this] {
                trace += ")";
                return true;
            };
            parser.RegisterElement(name, start, end);
        }
    }

    /// Parses the text inside a root element, with a fresh trace and log.
    bool ParseBody(const std::string& body)
    {
        trace.clear();
        log.Clear();
        return parser.ParseMemory("<R>" + body + "</R>");
    }

    /// Each as "Error: text".
    std::vector<std::string> GetMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& entry : log.GetEntries())
            messages.push_back(log.GetLevelName(entry.level) + std::string(": ") + entry.text.GetCString());
        return messages;
    }

    CoreUtilities::CMemMessageLog log;
    AppEngine::CSkinParser parser{log};
    std::string trace;
};

inline std::string Repeated(const std::string& text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}
} // namespace Nuvrel::Testing
