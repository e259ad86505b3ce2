/*
 * Turns bytes into a COM stream in memory and back, rewinding in both directions so that the next
 * reader starts at the first byte.
 */
#include "support/dxplugin/MemoryStream.h"

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

void Rewind(IStream& stream)
{
    stream.Seek({}, STREAM_SEEK_SET, nullptr);
}

} // namespace

TComPtr<IStream> MakeMemoryStream(std::span<const std::byte> contents)
{
    TComPtr<IStream> stream;
    // TRUE lets the stream free its memory with its last reference.
    CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
    stream->Write(contents.data(), static_cast<ULONG>(contents.size()), nullptr);
    Rewind(*stream);
    return stream;
}

Bytes GetContents(IStream& stream)
{
    ULARGE_INTEGER size{};
    // The position at the end is the size, wherever the stream stood before.
    stream.Seek({}, STREAM_SEEK_END, &size);
    Bytes contents(size.QuadPart);
    Rewind(stream);
    stream.Read(contents.data(), size.LowPart, nullptr);
    Rewind(stream);
    return contents;
}

} // namespace NuvrelExt::DXPlugin::Testing
