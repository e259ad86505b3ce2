#include "foundation/serialization/BaseDataBuffer.h"

#include "foundation/text/CharString.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Nuvrel::Serialization
{
static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

namespace
{
/// The characters before the first NUL, or all of them when a document left the NUL out.
std::string_view AsText(std::span<const std::byte> bytes)
{
    const std::string_view characters(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return characters.substr(0, characters.find('\0'));
}
} // namespace

bool HaveSameBytes(std::span<const std::byte> a, std::span<const std::byte> b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

template <class Number>
bool CBaseDataBuffer::GetNumber(EDataKind wanted, Number& value) const
{
    if (kind != wanted || bytes.size() != sizeof value)
        return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    return true;
}

template <class Number>
bool CBaseDataBuffer::SetNumber(EDataKind newKind, Number value)
{
    HoldBytes(newKind, std::as_bytes(std::span(&value, 1)));
    return true;
}

template <class Number>
bool CBaseDataBuffer::EqualsNumber(EDataKind wanted, Number value) const
{
    Number held{};
    return GetNumber(wanted, held) && held == value;
}

bool CBaseDataBuffer::GetObject(IDeSerialize& object) const
{
    return nested && object.DeSerialize(*nested);
}

bool CBaseDataBuffer::GetData(std::vector<std::byte>& data) const
{
    if (kind != EDataKind::Data)
        return false;
    data = bytes;
    return true;
}

bool CBaseDataBuffer::GetString(Core::CCharString& text) const
{
    if (kind != EDataKind::String)
        return false;
    text.Set(AsText(bytes));
    return true;
}

bool CBaseDataBuffer::GetDouble(double& value) const
{
    return GetNumber(EDataKind::Double, value);
}

bool CBaseDataBuffer::GetFloat(float& value) const
{
    return GetNumber(EDataKind::Float, value);
}

bool CBaseDataBuffer::GetInt(int& value) const
{
    return GetNumber(EDataKind::Int, value);
}

bool CBaseDataBuffer::GetBool(bool& value) const
{
    // Not copied into the bool itself: a document can hold any byte.
    std::uint8_t byte = 0;
    if (!GetNumber(EDataKind::Bool, byte))
        return false;
    value = byte != 0;
    return true;
}

bool CBaseDataBuffer::SetData(std::span<const std::byte> data)
{
    HoldBytes(EDataKind::Data, data);
    return true;
}

bool CBaseDataBuffer::SetString(const char* text)
{
    HoldBytes(EDataKind::String, std::as_bytes(std::span(text, text ? std::strlen(text) + 1 : 0)));
    return true;
}

bool CBaseDataBuffer::SetDouble(double value)
{
    return SetNumber(EDataKind::Double, value);
}

bool CBaseDataBuffer::SetFloat(float value)
{
    return SetNumber(EDataKind::Float, value);
}

bool CBaseDataBuffer::SetInt(int value)
{
    return SetNumber(EDataKind::Int, value);
}

bool CBaseDataBuffer::SetBool(bool value)
{
    return SetNumber<std::uint8_t>(EDataKind::Bool, value);
}

bool CBaseDataBuffer::EqualsData(std::span<const std::byte> data) const
{
    return kind == EDataKind::Data && HaveSameBytes(bytes, data);
}

bool CBaseDataBuffer::EqualsString(const char* text) const
{
    return kind == EDataKind::String && (text ? !bytes.empty() && AsText(bytes) == text : bytes.empty());
}

bool CBaseDataBuffer::EqualsDouble(double value) const
{
    return EqualsNumber(EDataKind::Double, value);
}

bool CBaseDataBuffer::EqualsFloat(float value) const
{
    return EqualsNumber(EDataKind::Float, value);
}

bool CBaseDataBuffer::EqualsInt(int value) const
{
    return EqualsNumber(EDataKind::Int, value);
}

bool CBaseDataBuffer::EqualsBool(bool value) const
{
    bool held = false;
    return GetBool(held) && held == value;
}

void CBaseDataBuffer::HoldBytes(EDataKind newKind, std::span<const std::byte> newBytes)
{
    kind = newKind;
    bytes = std::vector(newBytes.begin(), newBytes.end()); // By way of a copy: they may be the present bytes.
    nested.reset();
}

void CBaseDataBuffer::HoldObject(std::unique_ptr<IReadDataStream> values)
{
    HoldBytes(EDataKind::Object, {});
    nested = std::move(values);
}
} // namespace Nuvrel::Serialization
