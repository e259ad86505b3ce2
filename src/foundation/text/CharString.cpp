#include "foundation/text/CharString.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>

namespace Nuvrel::Core
{
namespace
{
/// The number of bytes that a text takes with its NUL.
int CountForLength(std::size_t length)
{
    if (length >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::bad_alloc();
    return static_cast<int>(length) + 1;
}
} // namespace

CCharString::CCharString(const CCharString& other) : Buffer()
{
    *this = other;
}

CCharString& CCharString::operator=(const CCharString& other)
{
    if (other.GetCount() == 0)
        Clear(true);
    else if (this != &other)
        Set(other, true);
    return *this;
}

CCharString& CCharString::operator=(const char* text)
{
    Set(text, true);
    return *this;
}

CCharString CCharString::Formatted(const char* format, ...)
{
    CCharString result;
    std::va_list arguments;
    va_start(arguments, format);
    result.FormatList(format, arguments);
    va_end(arguments);
    return result;
}

const char* CCharString::GetCharPointer(int position) const
{
    return position >= 0 && position <= GetLength() ? GetCString() + position : nullptr;
}

CCharString CCharString::GetSubstring(int first, int last) const
{
    CCharString result;
    GetSubstring(first, last, result);
    return result;
}

void CCharString::GetSubstring(int first, int last, CCharString& target) const
{
    target.SetSubstring(*this, first, last, true);
}

bool CCharString::ToInteger(int& value, int base) const
{
    return ParseInteger(*this, value, base) > 0;
}

bool CCharString::ToDouble(double& value) const
{
    return ParseReal(*this, value) > 0;
}

int CCharString::Find(char character, int start) const
{
    return FindChar(*this, character, start);
}

int CCharString::FindReverse(char character, int start) const
{
    // To the free function a start of 0 means the whole text.
    if (start == 0)
        return (*this)[0] == character ? 0 : notFound;
    return FindCharReverse(*this, character, start);
}

int CCharString::FindString(CTextView pattern, int start) const
{
    return Core::FindString(*this, pattern, start);
}

int CCharString::SpanExcluding(CTextView characters, int start) const
{
    // Unlike the free function, this one may start at the NUL.
    if (start == GetCount() - 1 && start >= 0)
        return 0;
    return Core::SpanExcluding(*this, characters, start);
}

int CCharString::CountOccurrences(CTextView pattern) const
{
    if (pattern.empty())
        return 0;

    int occurrences = 0;
    for (int found = FindString(pattern); found != notFound; found = FindString(pattern, found + pattern.GetLength()))
        ++occurrences;
    return occurrences;
}

void CCharString::Set(CTextView text, bool allowShrink)
{
    if (text.IsNull())
        Clear(true);
    else
        Splice(0, GetLength(), text, allowShrink);
}

void CCharString::SetLeft(CTextView source, int length, bool allowShrink)
{
    if (length <= 0)
        Clear(true);
    else
        Set(source.substr(0, static_cast<std::size_t>(length)), allowShrink);
}

void CCharString::SetSubstring(CTextView source, int first, int last, bool allowShrink)
{
    first = std::max(first, 0);
    last = std::min(last, source.GetLength() - 1);
    if (first >= source.GetLength())
        Clear(true);
    else if (last < first)
        Clear(allowShrink);
    else
        Set(std::string_view(source.data() + first, source.data() + last + 1), allowShrink);
}

void CCharString::Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    FormatList(format, arguments);
    va_end(arguments);
}

void CCharString::Append(CTextView text, bool allowShrink)
{
    if (!text.empty())
        Splice(GetLength(), 0, text, allowShrink);
}

void CCharString::AppendChars(const char* characters, int length, bool allowShrink)
{
    if (characters && length > 0)
        Append(std::string_view(characters, characters + length), allowShrink);
}

CCharString& CCharString::operator+=(CTextView text)
{
    Append(text);
    return *this;
}

CCharString& CCharString::operator+=(char character)
{
    AppendChars(&character, 1);
    return *this;
}

void CCharString::Insert(CTextView text, int position)
{
    if (!text.empty() && position >= 0 && position <= GetLength())
        Splice(position, 0, text, false);
}

bool CCharString::ReplaceFirst(CTextView pattern, CTextView replacement)
{
    const int found = pattern.empty() ? notFound : FindString(pattern);
    if (found == notFound)
        return false;

    Splice(found, pattern.GetLength(), replacement, false);
    return true;
}

int CCharString::ReplaceAll(CTextView pattern, CTextView replacement)
{
    if (pattern.empty())
        return 0;

    CCharString result;
    int occurrences = 0;
    int copied = 0;
    for (int found = FindString(pattern); found != notFound; found = FindString(pattern, copied))
    {
        result.AppendChars(begin() + copied, found - copied);
        result.Append(replacement);
        copied = found + pattern.GetLength();
        ++occurrences;
    }

    if (occurrences > 0)
    {
        result.AppendChars(begin() + copied, GetLength() - copied);
        *this = std::move(result);
    }
    return occurrences;
}

void CCharString::Truncate(int length, bool allowShrink)
{
    const int kept = std::max(length, 0);
    if (kept < GetLength())
        Splice(kept, GetLength() - kept, {}, allowShrink);
}

void CCharString::MakeLower()
{
    std::transform(begin(), end(), GetData(), [](unsigned char byte) { return static_cast<char>(std::tolower(byte)); });
}

void CCharString::MakeUpper()
{
    std::transform(begin(), end(), GetData(), [](unsigned char byte) { return static_cast<char>(std::toupper(byte)); });
}

void CCharString::Reserve(int length, bool allowShrink)
{
    const int usedCount = GetCount();
    SetCount(CountForLength(static_cast<std::size_t>(std::max(length, GetLength()))), allowShrink);
    SetCount(usedCount, false);
    GetData()[GetLength()] = '\0';
}

void CCharString::Attach(std::unique_ptr<char[]> text)
{
    const int size = text ? CountForLength(std::strlen(text.get())) : 0;
    Adopt(std::move(text), size);
}

std::unique_ptr<char[]> CCharString::Detach()
{
    const bool hasText = GetCount() > 0;
    std::unique_ptr<char[]> buffer = Release();
    return hasText ? std::move(buffer) : nullptr;
}

std::unique_ptr<char[]> CCharString::Duplicate() const
{
    auto copy = std::make_unique<char[]>(GetView().size() + 1);
    std::copy(begin(), end(), copy.get());
    return copy;
}

void CCharString::Splice(int position, int removed, CTextView text, bool allowShrink)
{
    if (!text.empty() && IsInBuffer(text.data()))
    {
        Splice(position, removed, CCharString(text), allowShrink);
        return;
    }

    const auto tailLength = static_cast<std::size_t>(GetLength() - position - removed);
    const int newCount = CountForLength(static_cast<std::size_t>(position) + text.size() + tailLength);

    // Shrinking would cut off a tail that has yet to be moved.
    SetCount(newCount, allowShrink && tailLength == 0);
    char* const gap = GetData() + position;
    std::memmove(gap + text.size(), gap + removed, tailLength);
    std::copy(text.begin(), text.end(), gap);
    GetData()[newCount - 1] = '\0';
}

void CCharString::FormatList(const char* format, std::va_list arguments)
{
    if (!format)
    {
        Clear();
        return;
    }

    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // An argument may point into this string, which therefore stays intact until the text is complete.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    Set(text.c_str());
}

bool CCharString::IsInBuffer(const char* pointer) const
{
    const std::less<const char*> isBefore;
    return !isBefore(pointer, GetData()) && isBefore(pointer, GetData() + GetCapacity());
}

std::ostream& operator<<(std::ostream& stream, const CCharString& text)
{
    return stream << text.GetView();
}
} // namespace Nuvrel::Core
