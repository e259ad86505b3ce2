/*
 * Converts text between UTF-8 and the system's ANSI code page, with UTF-16 as the step between.
 */
#include "foundation/system/CodePage.h"

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::System
{
namespace
{
std::string Recode(std::string_view text, UINT from, UINT to)
{
    // MultiByteToWideChar fails on a length of 0.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // Each conversion is called twice, first without a buffer to learn the size. The length is
    // passed explicitly, so no terminating null is counted.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0)), L'\0');
    const int wideSize = static_cast<int>(wide.size());
    MultiByteToWideChar(from, 0, text.data(), size, wide.data(), wideSize);

    std::string result(
        static_cast<std::size_t>(WideCharToMultiByte(to, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(to, 0, wide.data(), wideSize, result.data(), static_cast<int>(result.size()), nullptr, nullptr);
    return result;
}
} // namespace

std::string AnsiToUtf8(std::string_view text)
{
    return Recode(text, CP_ACP, CP_UTF8);
}

std::string Utf8ToAnsi(std::string_view text)
{
    return Recode(text, CP_UTF8, CP_ACP);
}
} // namespace Nuvrel::System
