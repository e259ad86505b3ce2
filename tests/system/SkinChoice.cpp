#include "SkinChoice.h"

#include "foundation/system/windows/ComPtr.h"

#include <cstdint>

namespace SystemTesting
{
namespace
{
using Nuvrel::System::TComPtr;

constexpr std::size_t stateHeaderSize = 24; // Before the length and the text of the state.
} // namespace

std::string MakeManyPatternsSkin()
{
    std::string ids;
    for (int index = 0; index < 20'000; ++index)
        ids += (index ? ";*r*" : "*r*") + std::to_string(index) + "*";
    return "<SKIN><MODEL><PERSISTENT_OBJECTS object_ids='" + ids +
           "'/></MODEL><COLUMN><TEXT value='t'/></COLUMN></SKIN>";
}

bool ChooseSkinInState(IBaseFilter& plugin, const std::filesystem::path& skin)
{
    TComPtr<IStream> stream;
    const auto persist = TComPtr<IPersistStream>::Query(&plugin);
    if (CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()) != S_OK || persist->Save(stream.Get(), TRUE) != S_OK)
        return false;
    ULARGE_INTEGER size{};
    stream->Seek({}, STREAM_SEEK_CUR, &size);
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
    if (bytes.size() <= stateHeaderSize + sizeof(std::uint32_t))
        return false;

    const std::string header = bytes.substr(0, stateHeaderSize);
    std::string text = bytes.substr(stateHeaderSize + sizeof(std::uint32_t));
    text.pop_back(); // The terminating zero.
    const std::string shared = "useDefault=\"1\"";
    const std::size_t at = text.find(shared);
    if (at == std::string::npos)
        return false;
    text.replace(at, shared.size(), "useDefault=\"0\" skinFile=\"" + skin.string() + "\"");

    const auto length = static_cast<std::uint32_t>(text.size() + 1);
    TComPtr<IStream> changed;
    if (CreateStreamOnHGlobal(nullptr, TRUE, changed.Put()) != S_OK)
        return false;
    changed->Write(header.data(), static_cast<ULONG>(header.size()), nullptr);
    changed->Write(&length, sizeof length, nullptr);
    changed->Write(text.c_str(), length, nullptr);
    changed->Seek({}, STREAM_SEEK_SET, nullptr);
    return persist->Load(changed.Get()) == S_OK;
}

} // namespace SystemTesting
