/*
 * Feeds settings to the plug-in through its IPersistStream, either straight from a file or after
 * changing the skin in its present ones. For the skin, the settings are saved to memory, the text
 * is cut out from behind the header and the length, one start tag is rewritten, and the stream is
 * put together again and loaded. Every check comes before that load, so settings in which no skin
 * can be named are left as they were.
 */
#include "host/PluginState.h"

#include "host/graph/Failure.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>

namespace Host
{
namespace
{

/// The stream of the plug-in's settings: a header of the version, the length of the text with its final zero, and
/// the text, XML whose root is "Preset".
constexpr std::size_t versionHeaderSize = 24;
using TextLength = std::uint32_t;

TComPtr<IPersistStream> GetPersistence(IBaseFilter& plugin, const std::string& failure)
{
    auto persistence = TComPtr<IPersistStream>::Query(&plugin);
    if (!persistence)
        throw std::runtime_error(failure);
    return persistence;
}

std::string SaveState(IPersistStream& persistence, const std::string& failure)
{
    TComPtr<IStream> stream;
    // TRUE lets the stream free its memory when it is released.
    Require(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), failure);
    Require(persistence.Save(stream.Get(), FALSE), failure);
    ULARGE_INTEGER size{};
    // Moving by zero from the current position tells where Save stopped writing, which is the
    // number of bytes it wrote.
    Require(stream->Seek({}, STREAM_SEEK_CUR, &size), failure);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    Require(stream->Seek({}, STREAM_SEEK_SET, nullptr), failure);
    ULONG read = 0;
    Require(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), failure);
    bytes.resize(read);
    return bytes;
}

void LoadState(IPersistStream& persistence, std::string_view bytes, const std::string& failure)
{
    TComPtr<IStream> stream;
    Require(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), failure);
    Require(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr), failure);
    // Load reads from the current position, which after writing is the end.
    Require(stream->Seek({}, STREAM_SEEK_SET, nullptr), failure);
    Require(persistence.Load(stream.Get()), failure);
}

std::string EscapeForAttribute(std::string_view text)
{
    std::string escaped;
    // Going byte by byte is right for UTF-8 too: the bytes of a longer character are all above 127
    // and cannot be mistaken for one of these four. A folder "A&B" becomes "A&amp;B".
    for (const char letter : text)
    {
        switch (letter)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += letter;
        }
    }
    return escaped;
}

/// The settings' text with the editor's part naming `skin` as the preset's own. Empty if it has no such part.
std::string NameSkin(std::string_view text, const std::string& skin)
{
    // The editor's part is the one element GUI, whose start tag says whether the preset shows the global skin and,
    // when it does not, which file it shows.
    const std::size_t tag = text.find("<GUI ");
    // If the tag was not found, `tag` is npos and this search finds nothing either, so both can be
    // tested together.
    const std::size_t tagEnd = text.find('>', tag);
    if (tag == std::string_view::npos || tagEnd == std::string_view::npos)
        return {};

    // Leaves out the closing bracket, which comes back with the rest of the text from `tagEnd` on.
    // The search is thus confined to this one tag.
    const std::string start(text.substr(tag, tagEnd - tag));
    // The file name is optional, as a preset that shows the global skin may have none. With a skin
    // s.xml, both useDefault="1" and useDefault="0" skinFile="old.xml" become useDefault="0"
    // skinFile="s.xml"; the tag's other attributes stay.
    const std::regex choice(R"( useDefault="[^"]*"( skinFile="[^"]*")?)");
    std::smatch found;
    if (!std::regex_search(start, found, choice))
        return {};

    // Joined by hand rather than with regex_replace, which would give a dollar sign in the path a
    // special meaning.
    const std::string own = " useDefault=\"0\" skinFile=\"" + EscapeForAttribute(skin) + "\"";
    std::string changed(text.substr(0, tag));
    changed += found.prefix().str() + own + found.suffix().str();
    changed += text.substr(tagEnd);
    return changed;
}

std::string ToUtf8(const std::filesystem::path& path)
{
    // path::string() would use the system's code page on Windows and could lose letters.
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

} // namespace

void LoadPluginState(IBaseFilter& plugin, const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    // The iterators read the buffer directly and do not set the stream's state, so what shows here
    // is a file that could not be opened. An empty file passes, and the plug-in decides about it.
    if (!input.good() && !input.eof())
        throw std::runtime_error("cannot read " + file.string());

    const std::string failure = "the plug-in cannot load the settings in " + file.string();
    LoadState(*GetPersistence(plugin, failure), bytes, failure);
}

void ChoosePresetSkin(IBaseFilter& plugin, const std::filesystem::path& skin)
{
    const std::string failure = "the plug-in's settings name no skin to replace with " + skin.string();
    const TComPtr<IPersistStream> persistence = GetPersistence(plugin, failure);
    const std::string bytes = SaveState(*persistence, failure);
    // 24 bytes of header and 4 of length: a stream of 28 bytes or fewer holds no text.
    if (bytes.size() <= versionHeaderSize + sizeof(TextLength))
        throw std::runtime_error(failure);

    std::string_view text = std::string_view(bytes).substr(versionHeaderSize + sizeof(TextLength));
    // The final zero must go before the text is changed, as it is counted and written anew below.
    if (text.ends_with('\0'))
        text.remove_suffix(1);
    const std::string changed = NameSkin(text, ToUtf8(skin));
    if (changed.empty())
        throw std::runtime_error(failure);

    // The length includes the final zero: a text of 100 bytes gives 101, and a stream of 24 + 4 +
    // 101 = 129 bytes.
    const auto length = static_cast<TextLength>(changed.size() + 1);
    std::string stream = bytes.substr(0, versionHeaderSize);
    stream.append(reinterpret_cast<const char*>(&length), sizeof length);
    // Reading one byte past the text is intended: c_str() guarantees the zero there.
    stream.append(changed.c_str(), length);
    LoadState(*persistence, stream, failure);
}

} // namespace Host
