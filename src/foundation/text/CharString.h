#pragma once

#include "foundation/containers/DynamicVector.h"
#include "foundation/text/TextView.h"

#include <compare>
#include <cstdarg>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

/// Has the compiler check the arguments of a printf-style function. The two numbers are parameter positions.
#ifdef __clang__
#define NUVREL_PRINTF_FORMAT(format_, first_) [[gnu::format(printf, format_, first_)]]
#else
#define NUVREL_PRINTF_FORMAT(format_, first_) [[gnu::format(gnu_printf, format_, first_)]]
#endif

namespace Nuvrel::Core
{
class CCharString;

/// Any kind of text but a `CCharString`.
template <typename T>
concept ForeignText = std::convertible_to<T, CTextView> && !std::derived_from<T, CCharString>;

/// The string of the whole framework: bytes followed by a NUL, with no notion of an encoding.
///
/// It is a regular value. It converts from any kind of text and to `std::string_view`, compares with any kind of text,
/// and can be the key of an ordered or a hashed container. A null C string reads as "" wherever a text is taken, and
/// a text may lie inside the very string that it is given to.
///
/// Positions count from 0. The length, where the NUL is, is a valid position; one outside the string is never an
/// error, but finds or changes nothing.
///
/// The buffer grows by half, and shrinks only upon assignment or where `allowShrink` is set. A string that is
/// default-constructed or moved from has no buffer.
class CCharString : private TDynamicVector<char, CExpGrowthStrategy, TMemoryCopier<char>>
{
    using Buffer = TDynamicVector<char, CExpGrowthStrategy, TMemoryCopier<char>>;

public:
    CCharString() = default;
    CCharString(const char* text) { Set(text); }
    CCharString(std::string_view text) { Set(text); }
    CCharString(const std::string& text) { Set(text); }

    /// Takes the array over, as `Attach` does.
    explicit CCharString(std::unique_ptr<char[]> text) { Attach(std::move(text)); }

    CCharString(const CCharString& other);
    CCharString(CCharString&&) noexcept = default;
    CCharString& operator=(const CCharString& other);
    CCharString& operator=(CCharString&&) noexcept = default;

    /// Reuses the buffer when it fits.
    CCharString& operator=(const char* text);

    /// A new string with the text of `Format`.
    NUVREL_PRINTF_FORMAT(1, 2) static CCharString Formatted(const char* format, ...);

    // Reading

    [[nodiscard]] int GetLength() const { return GetCount() > 0 ? GetCount() - 1 : 0; }
    [[nodiscard]] bool IsEmpty() const { return GetLength() == 0; }

    /// The size of the buffer in bytes.
    using Buffer::GetCapacity;

    /// Never null. Valid until the string changes.
    [[nodiscard]] const char* GetCString() const { return IsEmpty() ? "" : GetData(); }

    /// The text from `position` on; null when the position is outside the string.
    [[nodiscard]] const char* GetCharPointer(int position) const;

    [[nodiscard]] std::string_view GetView() const { return {GetCString(), static_cast<std::size_t>(GetLength())}; }
    operator std::string_view() const { return GetView(); }

    /// The position is not checked.
    char operator[](int position) const { return GetCString()[position]; }

    const char* begin() const { return GetCString(); }
    const char* end() const { return GetCString() + GetLength(); }

    /// The characters from `first` through `last`, both included; `last` may lie beyond the end.
    [[nodiscard]] CCharString GetSubstring(int first, int last) const;
    void GetSubstring(int first, int last, CCharString& target) const;

    /// Reads the number that the text starts with, as `ParseInteger` does. Without one: false, and `value` is 0.
    bool ToInteger(int& value, int base = 10) const;

    /// Reads the number that the text starts with, as `ParseReal` does. Without one: false, and `value` is 0.
    bool ToDouble(double& value) const;

    // Comparing: by unsigned bytes, so case matters

    [[nodiscard]] bool IsEqual(CTextView text) const { return GetView().compare(text) == 0; }
    [[nodiscard]] bool IsDifferent(CTextView text) const { return !IsEqual(text); }
    [[nodiscard]] bool IsLess(CTextView text) const { return GetView().compare(text) < 0; }

    bool operator==(const CCharString& other) const { return IsEqual(other); }
    std::strong_ordering operator<=>(const CCharString& other) const { return GetView() <=> other.GetView(); }

    template <ForeignText Text>
    bool operator==(const Text& text) const
    {
        return IsEqual(text);
    }

    template <ForeignText Text>
    std::strong_ordering operator<=>(const Text& text) const
    {
        return GetView().compare(CTextView(text)) <=> 0;
    }

    // Searching: the result is `notFound` (-1) when there is no match

    /// The first position from `start` on that holds `character`. Searching for the NUL finds the length.
    [[nodiscard]] int Find(char character, int start = 0) const;

    /// The last position up to `start` that holds `character`. A start outside the string searches all of it.
    [[nodiscard]] int FindReverse(char character, int start = -1) const;

    /// The first position from `start` on where `pattern` begins.
    [[nodiscard]] int FindString(CTextView pattern, int start = 0) const;

    /// How many characters there are from `start` up to the first that is among `characters`: a count, not a position.
    [[nodiscard]] int SpanExcluding(CTextView characters, int start = 0) const;

    /// Counts from the left, without overlaps. An empty pattern never occurs.
    [[nodiscard]] int CountOccurrences(CTextView pattern) const;

    // Modifying

    /// Replaces the text. A null text also gives the buffer up.
    void Set(CTextView text, bool allowShrink = false);

    /// Becomes the first `length` characters of `source`, or all of it when it is shorter.
    void SetLeft(CTextView source, int length, bool allowShrink = false);

    /// Becomes the characters of `source` from `first` through `last`, both included; `last` may lie beyond its end.
    void SetSubstring(CTextView source, int first, int last, bool allowShrink = false);

    /// Becomes the printf-style formatting of the arguments, however long that is.
    /// The decimal point is that of the host's locale: for a real that is read back, see `NumberText.h`.
    NUVREL_PRINTF_FORMAT(2, 3) void Format(const char* format, ...);

    void Append(CTextView text, bool allowShrink = false);

    /// Appends exactly `length` bytes, which need not end in a NUL.
    void AppendChars(const char* characters, int length, bool allowShrink = false);

    CCharString& operator+=(CTextView text);
    CCharString& operator+=(char character);

    friend CCharString operator+(CCharString left, CTextView right)
    {
        left.Append(right);
        return left;
    }

    /// Inserts `text` before the character at `position`; the length as the position appends.
    void Insert(CTextView text, int position);

    /// Replaces the first occurrence of `pattern`, and tells whether there was one.
    bool ReplaceFirst(CTextView pattern, CTextView replacement);

    /// Replaces what `CountOccurrences` counts, and returns that count. Replacements are not searched again.
    int ReplaceAll(CTextView pattern, CTextView replacement);

    /// Keeps at most the first `length` characters.
    void Truncate(int length, bool allowShrink = false);
    void Clear(bool allowShrink = false) { Buffer::Clear(allowShrink); }

    void MakeLower();
    void MakeUpper();

    // The buffer

    /// Makes room for a text of `length` characters, keeping the present one.
    void Reserve(int length, bool allowShrink = false);

    /// Takes over a NUL-terminated array as the buffer. Null empties the string.
    void Attach(std::unique_ptr<char[]> text);

    /// Hands the buffer out and leaves the string empty. Null when nothing is stored.
    [[nodiscard]] std::unique_ptr<char[]> Detach();

    /// A NUL-terminated copy of the text; never null.
    [[nodiscard]] std::unique_ptr<char[]> Duplicate() const;

private:
    /// The one way in which the text changes: `removed` characters at `position` give way to `text`.
    void Splice(int position, int removed, CTextView text, bool allowShrink);

    NUVREL_PRINTF_FORMAT(2, 0) void FormatList(const char* format, std::va_list arguments);
    bool IsInBuffer(const char* pointer) const;
};

std::ostream& operator<<(std::ostream& stream, const CCharString& text);

/// Hashes any kind of text alike. With `std::equal_to<>` it lets a hashed container of strings be searched for a
/// C string or a view without making a string of it; `std::less<>` does the same for an ordered one.
struct CTextHash
{
    using is_transparent = void;

    std::size_t operator()(CTextView text) const noexcept { return std::hash<std::string_view>()(text); }
};
} // namespace Nuvrel::Core

template <>
struct std::hash<Nuvrel::Core::CCharString> : Nuvrel::Core::CTextHash
{
};
