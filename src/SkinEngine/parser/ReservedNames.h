/*
 * Holds the spelling of the macro elements, in upper case, and of their attributes, in lower case.
 * The constants are pointers to characters, so `==` between one and a name from a document
 * compares addresses; compare the text instead.
 */
#pragma once

/// The words of the macro language.
namespace Nuvrel::AppEngine::ReservedNames
{
// Elements
inline constexpr const char* Include = "INCLUDE";
inline constexpr const char* IncludeOnce = "INCLUDE_ONCE";
inline constexpr const char* Define = "DEFINE";
inline constexpr const char* Undefine = "UNDEFINE";
inline constexpr const char* Template = "TEMPLATE";
// Marks the place where the replay of a TEMPLATE pauses until its instance is resumed.
inline constexpr const char* TemplateInnerContent = "TEMPLATE_INNER_CONTENT";
inline constexpr const char* Variable = "VARIABLE";
inline constexpr const char* LocalVariable = "LOCAL_VARIABLE";
// `CElementDispatcher` records its body in a recorder separate from the one for templates.
inline constexpr const char* Repeat = "REPEAT";
inline constexpr const char* Script = "SCRIPT";

// Attributes
inline constexpr const char* Id = "id";
inline constexpr const char* Value = "value";
inline constexpr const char* Formula = "formula";
inline constexpr const char* Override = "override";
inline constexpr const char* File = "file";
inline constexpr const char* BaseType = "base_type";
inline constexpr const char* Count = "count";
inline constexpr const char* Start = "start";
inline constexpr const char* IndexList = "index_list";
inline constexpr const char* IndexName = "index_name";
inline constexpr const char* Source = "src";

/// Encloses the name of a variable or a parameter.
inline constexpr char ReferenceDelimiter = '$';
} // namespace Nuvrel::AppEngine::ReservedNames
