#include "foundation/serialization/BaseMemDataObject.h"

namespace Nuvrel::Serialization
{
template <class Output>
bool CBaseMemDataObject::Read(const char* name, bool (IConstDataHolder::*get)(Output&) const, Output& output) const
{
    const IConstDataHolder* const holder = Find(name);
    return holder && (holder->*get)(output);
}

bool CBaseMemDataObject::ReadObject(const char* name, IDeSerialize& object) const
{
    return Read(name, &IConstDataHolder::GetObject, object);
}

bool CBaseMemDataObject::ReadData(const char* name, std::vector<std::byte>& data) const
{
    return Read(name, &IConstDataHolder::GetData, data);
}

bool CBaseMemDataObject::ReadString(const char* name, Core::CCharString& text) const
{
    return Read(name, &IConstDataHolder::GetString, text);
}

bool CBaseMemDataObject::ReadDouble(const char* name, double& value) const
{
    return Read(name, &IConstDataHolder::GetDouble, value);
}

bool CBaseMemDataObject::ReadFloat(const char* name, float& value) const
{
    return Read(name, &IConstDataHolder::GetFloat, value);
}

bool CBaseMemDataObject::ReadInt(const char* name, int& value) const
{
    return Read(name, &IConstDataHolder::GetInt, value);
}

bool CBaseMemDataObject::ReadBool(const char* name, bool& value) const
{
    return Read(name, &IConstDataHolder::GetBool, value);
}
} // namespace Nuvrel::Serialization
