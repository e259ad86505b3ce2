#pragma once

#include <concepts>
#include <string_view>

namespace Nuvrel::Core
{
/// A text that knows its length, as opposed to a C string.
template <typename T>
concept StringObject = std::convertible_to<T, std::string_view> && !std::convertible_to<const T&, const char*>;

/// The parameter type of functions that read a text: a `std::string_view` that also accepts a null C string.
///
/// Literals, C strings, `CCharString`, `std::string` and `std::string_view` all convert to it, so one signature serves
/// them all. Like any view it owns nothing and need not end in a NUL.
class CTextView : public std::string_view
{
public:
    constexpr CTextView() = default;
    constexpr CTextView(const char* text) : std::string_view(text ? std::string_view(text) : std::string_view()) {}

    template <StringObject Text>
    constexpr CTextView(const Text& text) : std::string_view(text)
    {
    }

    /// True for the view of a null pointer, which otherwise reads as "".
    [[nodiscard]] constexpr bool IsNull() const { return data() == nullptr; }

    [[nodiscard]] constexpr int GetLength() const { return static_cast<int>(size()); }
};

/// What a search returns in place of a position when it finds nothing.
inline constexpr int notFound = -1;
} // namespace Nuvrel::Core
