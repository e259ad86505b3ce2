#pragma once

#include "foundation/serialization/DataHolder.h"

#include <memory>

namespace Nuvrel::Serialization
{
/// Whether two blocks hold the same bytes. Compared in one sweep: states hold tables of many kilobytes.
bool HaveSameBytes(std::span<const std::byte> a, std::span<const std::byte> b);

/// The kind of value in a data buffer. The numbers are stored in documents.
enum class EDataKind : int
{
    None = -1,
    Object = 0,
    Bool = 1,   ///< One byte.
    Int = 2,    ///< Four bytes, little-endian.
    Float = 3,  ///< Four bytes, little-endian.
    Double = 4, ///< Eight bytes, little-endian.
    String = 5, ///< The characters and a NUL; nothing for a null text.
    Data = 6,
};

/// A value kept as its kind and either its bytes or a nested stream. Derived classes choose the class of that stream.
///
/// Kind and bytes may come from a damaged document, so nothing here assumes that they fit together.
class CBaseDataBuffer : public IDataHolder
{
public:
    EDataKind GetKind() const { return kind; }

    /// Empty for an object.
    std::span<const std::byte> GetBytes() const { return bytes; }

    bool GetObject(IDeSerialize& object) const final;
    bool GetData(std::vector<std::byte>& data) const final;
    bool GetString(Core::CCharString& text) const final;
    bool GetDouble(double& value) const final;
    bool GetFloat(float& value) const final;
    bool GetInt(int& value) const final;
    bool GetBool(bool& value) const final;

    bool SetData(std::span<const std::byte> data) final;
    bool SetString(const char* text) final;
    bool SetDouble(double value) final;
    bool SetFloat(float value) final;
    bool SetInt(int value) final;
    bool SetBool(bool value) final;

    /// Each is true when the buffer holds that kind and an equal value. A null text differs from "", a NaN from itself.
    bool EqualsData(std::span<const std::byte> data) const;
    bool EqualsString(const char* text) const;
    bool EqualsDouble(double value) const;
    bool EqualsFloat(float value) const;
    bool EqualsInt(int value) const;
    bool EqualsBool(bool value) const;

protected:
    void HoldBytes(EDataKind newKind, std::span<const std::byte> newBytes);
    void HoldObject(std::unique_ptr<IReadDataStream> values);

    /// Null unless an object is held.
    template <class Stream>
    Stream* GetNestedAs() const
    {
        return dynamic_cast<Stream*>(nested.get());
    }

private:
    template <class Number>
    bool GetNumber(EDataKind wanted, Number& value) const;

    template <class Number>
    bool SetNumber(EDataKind newKind, Number value);

    template <class Number>
    bool EqualsNumber(EDataKind wanted, Number value) const;

    EDataKind kind = EDataKind::None;
    std::vector<std::byte> bytes;
    std::unique_ptr<IReadDataStream> nested;
};
} // namespace Nuvrel::Serialization
