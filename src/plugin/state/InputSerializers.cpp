#include "plugin/state/InputSerializers.h"

#include "foundation/serialization/ItemKeys.h"
#include "foundation/serialization/StoredValue.h"
#include "foundation/serialization/TypeDeSerializerTester.h"
#include "plugin/internals/PluginInputs.h"
#include "plugin/internals/SampleRateDependent.h"
#include "plugin/state/StoredNumbers.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;
using namespace Serialization;

namespace
{

constexpr const char* countKey = "count";

template <class T>
constexpr const char* itemPrefix = "obj";
template <>
constexpr const char* itemPrefix<ParamValue> = "p";
template <>
constexpr const char* itemPrefix<StringValue> = "s";

/// `writeItem` gets the key and the index of each input.
template <class T, class WriteItem>
bool WriteList(IWriteDataStream& stream, int count, WriteItem writeItem)
{
    bool written = count == 0 || stream.WriteInt(countKey, count);
    for (int index = 0; index < count; ++index)
    {
        written &= writeItem(ItemKey(itemPrefix<T>, index).c_str(), index);
    }
    return written;
}

/// `readItem` gets the key and the index of each input.
template <class T, class ReadItem>
bool ReadList(const IReadDataStream& stream, int count, ReadItem readItem)
{
    for (int index = 0; index < count; ++index)
    {
        readItem(ItemKey(itemPrefix<T>, index).c_str(), index);
    }
    int storedCount = 0;
    return count == 0 || stream.ReadInt(countKey, storedCount) || stream.IsIncremental();
}

double Limit(double value, const Objects::IConstParamInfo& info)
{
    const auto [lowest, highest] = std::minmax({info.GetMin(), info.GetMax()});
    return std::isnan(value) ? info.GetDefault() : std::clamp(value, lowest, highest);
}

void ReadParam(const IReadDataStream& stream, const char* key, Objects::ICaptureParam& param)
{
    double value = param.GetInfo().GetDefault();
    if (stream.ReadDouble(key, value) || !stream.IsIncremental())
    {
        SetAsGesture(param, Limit(value, param.GetInfo()));
    }
}

void ReadString(const IReadDataStream& stream, const char* key, Objects::ICaptureStringFactory& input)
{
    Core::CCharString text = input.GetInfo().GetDefault();
    if (stream.ReadString(key, text) || !stream.IsIncremental())
    {
        input.SetValue(text.GetCString());
    }
}

/// The new value of an input, or null if it is to keep the one that it has.
template <class T>
Core::TValueCopy<T> ReadTypedObject(const IReadDataStream& stream, const char* key,
                                    const TICaptureObjectFactory<T>& input)
{
    CTypeDeSerializerTester record;
    if (!stream.ReadObject(key, record) && stream.IsIncremental())
    {
        return nullptr;
    }

    // A copy that is being updated survives a failed read, as its class may only have missed the unchanged keys.
    Core::TValueCopy<T> value = record.IsPartial() ? input.CreateValue() : nullptr;
    ReadRuntimeObject(stream, key, value, EStoredNull::Fail);
    return value ? std::move(value) : TObjectKind<T>::GetDefault(input.GetInfo()).Clone();
}

} // namespace

bool CInputParamsSerializer::Serialize(IWriteDataStream& stream) const
{
    return WriteList<ParamValue>(stream, params.GetCount(), [&](const char* key, int index) {
        return stream.WriteDouble(key, params.GetItem(index)->GetValue());
    });
}

bool CInputParamsSerializer::DeSerialize(const IReadDataStream& stream)
{
    return ReadList<ParamValue>(stream, params.GetCount(),
                                [&](const char* key, int index) { ReadParam(stream, key, *params.GetItem(index)); });
}

bool CInputParamsSerializer::HoldsOnlyNumbers(const IReadDataStream& stream) const
{
    for (int index = 0; index < params.GetCount(); ++index)
    {
        if (!HoldsNumberOrNothing<double>(stream, ItemKey(itemPrefix<ParamValue>, index).c_str()))
            return false;
    }
    return true;
}

template <class T>
bool TInputObjectsSerializer<T>::Serialize(IWriteDataStream& stream) const
{
    return WriteList<T>(stream, objects.GetCount(), [&](const char* key, int index) {
        return WriteValue(stream, key, objects.GetItem(index)->CreateValue().get());
    });
}

template <class T>
bool TInputObjectsDeSerializer<T>::DeSerialize(const IReadDataStream& stream)
{
    return ReadList<T>(stream, objects.GetCount(), [&](const char* key, int index) {
        TICaptureObjectFactory<T>& input = *objects.GetItem(index);
        if constexpr (std::is_same_v<T, StringValue>)
        {
            ReadString(stream, key, input);
        }
        else if (const Core::TValueCopy<T> value = ReadTypedObject(stream, key, input))
        {
            if constexpr (std::is_same_v<T, CustomPropertyValue>)
            {
                if (sampleRate != 0)
                {
                    AdaptToSampleRate(*value, sampleRate);
                }
            }
            input.SetValue(*value);
        }
    });
}

template class TInputObjectsSerializer<StringValue>;
template class TInputObjectsSerializer<CurveValue>;
template class TInputObjectsSerializer<SurfaceValue>;
template class TInputObjectsSerializer<CustomPropertyValue>;
template class TInputObjectsDeSerializer<StringValue>;
template class TInputObjectsDeSerializer<CurveValue>;
template class TInputObjectsDeSerializer<SurfaceValue>;
template class TInputObjectsDeSerializer<CustomPropertyValue>;

} // namespace Nuvrel::Audio::Plugin
