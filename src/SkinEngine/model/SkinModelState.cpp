#include "SkinEngine/model/SkinModelState.h"

#include "SkinEngine/model/ForEachObject.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/StdContainerSerializer.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Nuvrel::AppEngine
{
using namespace DataModel;
using Runtime::IDynamicObject;

namespace
{
constexpr const char* VersionKey = "version";
constexpr int CurrentVersion = 3;
constexpr std::string_view CountSuffix = ".count";

/// How one list is stored.
struct CListFormat
{
    const char* key;
    const char* itemPrefix;
    int firstVersion = 0;
};

/// Calls `visit(list, format)` for the six lists, in their stored order.
template <class State, class Visitor>
void ForEachList(State& state, Visitor visit)
{
    visit(state.params, CListFormat{"params", "p"});
    visit(state.curves, CListFormat{"curves", "c"});
    visit(state.surfaces, CListFormat{"surfaces", "s"});
    visit(state.strings, CListFormat{"strings", "s"});
    visit(state.collectionCounts, CListFormat{"collectionCounts", "c", 2});
    visit(state.properties, CListFormat{"properties", "p", 3});
}

/// Calls `visit<T>(list)` for the five kinds of value, in the order in which they are applied.
template <class State, class Visitor>
void ForEachKind(State& state, Visitor visit)
{
    visit.template operator()<ParamValue>(state.params);
    visit.template operator()<CurveValue>(state.curves);
    visit.template operator()<SurfaceValue>(state.surfaces);
    visit.template operator()<StringValue>(state.strings);
    visit.template operator()<CustomPropertyValue>(state.properties);
}

template <class T>
auto CopyValue(const TICaptureObject<T>& object)
{
    if constexpr (std::is_reference_v<T>)
        return object.GetValue().Clone();
    else
        return object.GetValue();
}

void ApplyValue(ICaptureParam& param, double value)
{
    param.SetValue(value);
}

void ApplyValue(ICaptureString& string, const Core::CCharString& text)
{
    string.SetValue(text.GetCString());
}

template <class Value>
void ApplyValue(TICaptureObject<const Value&>& object, const std::unique_ptr<Value>& value)
{
    if (value)
        object.SetValue(*value);
}

} // namespace

void CSkinModelState::Clear()
{
    ForEachList(*this, [](auto& list, const CListFormat&) { list.clear(); });
}

void CSkinModelState::CopyFrom(const ISkinDynamicObjectsDictionary& objects)
{
    Clear();
    ForEachObject(objects, [this](const char* id, IDynamicObject& record) {
        if (const auto* const collection = record.GetInterface<ICollection>())
            collectionCounts.emplace_back(Core::CCharString(id) + CountSuffix, collection->GetCount());

        ForEachKind(*this, [&]<class T>(auto& list) {
            if (const auto* const object = record.GetInterface<TICaptureObject<T>>())
                list.emplace_back(id, CopyValue(*object));
        });
    });
    Sort();
}

void CSkinModelState::ApplyTo(const ISkinDynamicObjectsDictionary& objects, bool incremental) const
{
    ApplyCounts(objects);
    if (!incremental)
        ResetUnmentioned(objects);

    ForEachKind(*this, [&]<class T>(const auto& list) {
        for (const auto& element : list)
        {
            if (auto* const object = objects.FindAs<TICaptureObject<T>>(element.name.GetCString()))
                ApplyValue(*object, element.value);
        }
    });
}

bool CSkinModelState::Serialize(Serialization::IWriteDataStream& stream) const
{
    bool written = stream.WriteInt(VersionKey, CurrentVersion);
    ForEachList(*this, [&](const auto& list, const CListFormat& format) {
        written &= stream.WriteObject(format.key, Serialization::TStdContainerSerializer(list, format.itemPrefix));
    });
    return written;
}

bool CSkinModelState::DeSerialize(const Serialization::IReadDataStream& stream)
{
    int version = 0;
    stream.ReadInt(VersionKey, version);

    bool read = true;
    ForEachList(*this, [&](auto& list, const CListFormat& format) {
        if (std::max(version, 0) >= format.firstVersion || stream.IsIncremental())
            read &= ReadObject(stream, format.key, Serialization::TStdContainerDeSerializer(list, format.itemPrefix));
    });
    Sort();
    return read || stream.IsIncremental();
}

void CSkinModelState::Sort()
{
    ForEachList(*this, [](auto& list, const CListFormat&) {
        list.sort([](const auto& left, const auto& right) { return left.name < right.name; });
    });
}

void CSkinModelState::ApplyCounts(const ISkinDynamicObjectsDictionary& objects) const
{
    // All the counts draw on one budget, or a preset could fill every nested collection to its ceiling.
    const CExpansionBudget budget;

    // The counts are applied in their order, each once. New items may bring collections that were passed over: a count
    // that found no collection waits until one comes under its name, and then goes before the counts that are still
    // ahead, as if the walk had started again from the first. So each count is looked up about once, not once for
    // every change.
    std::vector<std::string_view> names;
    std::vector<int> counts;
    for (const auto& entry : collectionCounts)
    {
        std::string_view name = entry.name;
        name.remove_suffix(std::min(name.size(), CountSuffix.size()));
        names.push_back(name);
        counts.push_back(entry.value);
    }

    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ahead(std::greater<>(),
                                                                                     std::move(order));
    std::unordered_map<std::string_view, std::vector<std::size_t>> waiting;
    const Core::CCallbackHelper arrivals =
        objects.GetAddedEvents().Subscribe([&](const ISkinDynamicObjectsDictionary::Entry& entry) {
            if (const auto waited = waiting.find(entry.name); waited != waiting.end())
            {
                for (const std::size_t index : waited->second)
                    ahead.push(index);
                waiting.erase(waited);
            }
        });

    while (!ahead.empty())
    {
        const std::size_t index = ahead.top();
        ahead.pop();
        ICollection* const collection = objects.FindCollection(Core::CCharString(names[index]).GetCString(), false);
        if (!collection)
            waiting[names[index]].push_back(index);
        else if (collection->GetCount() != counts[index])
            collection->SetCount(counts[index]);
    }
}

void CSkinModelState::ResetUnmentioned(const ISkinDynamicObjectsDictionary& objects) const
{
    std::unordered_set<std::string_view> mentioned;
    ForEachList(*this, [&](const auto& list, const CListFormat&) {
        for (const auto& element : list)
            mentioned.insert(element.name);
    });

    // Each kind is looked up by name: a reset can shrink a collection, and so destroy the very record.
    ForEachObject(objects, [&](const char* id, IDynamicObject&) {
        if (mentioned.contains(id))
            return;

        ForEachKind(*this, [&]<class T>(const auto&) {
            if (auto* const object = objects.FindAs<TICaptureObject<T>>(id))
                object->SetValue(TObjectKind<T>::GetDefault(object->GetInfo()));
        });
    });
}
} // namespace Nuvrel::AppEngine
