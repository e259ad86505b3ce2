#pragma once

#include "dsp/aggregate/ConstVectorMapper.h"
#include "dsp/frame/FilterKinds.h"

namespace Nuvrel::Audio::DSP
{

/// Descriptors of the kind `T` that an aggregate has picked from its sub-filters, or made itself.
template <class T>
class TMergedInfo
{
public:
    using IInfo = DataModel::TIConstInfo<T>;
    using Getter = const TIInfoList<T>& (IFilter::*)() const;

    /// `getter` names the list of a sub-filter from which descriptors are picked.
    explicit TMergedInfo(Getter getter) : getInfo(getter) {}

    TMergedInfo(const TMergedInfo& other) : getInfo(other.getInfo), own(other.own), merged(other.merged)
    {
        merged.ReplaceSource(other.own, own);
    }

    const TIInfoList<T>& GetDescriptors() const { return merged; }
    const TIInfoList<T>& GetDescriptorsOf(const IFilter& filter) const { return (filter.*getInfo)(); }

    /// Adds a sub-filter's descriptor, or a copy of the replacement if there is one. Returns the merged index.
    int Append(const IFilter& filter, int index, const IInfo* replacement)
    {
        if (replacement)
            return AppendOwn(*replacement);

        merged.Append(GetDescriptorsOf(filter), index);
        return merged.GetCount() - 1;
    }

    int AppendOwn(const IInfo& descriptor)
    {
        own.Append(DataModel::TInfo<T>(descriptor));
        merged.Append(own, own.GetCount() - 1);
        return merged.GetCount() - 1;
    }

    /// For a copy: follows the clone of a sub-filter.
    void ReplaceFilter(const IFilter& original, const IFilter& clone)
    {
        merged.ReplaceSource(GetDescriptorsOf(original), GetDescriptorsOf(clone));
    }

private:
    Getter getInfo;
    TInfoList<T> own;
    TConstVectorMapper<IInfo> merged;
};

/// The outputs of the kind `T` that an aggregate has picked from its sub-filters: descriptors, values and flags.
///
/// Numbers and texts are copied from the sub-filters; curves, surfaces and custom properties are referred to.
template <class T>
class TMergedOutputs final : public virtual TIOutputValues<T>
{
public:
    using ValuesGetter = const TIOutputValues<T>& (IFilter::*)() const;

    TMergedOutputs() : TMergedOutputs(TFilterKind<T>::outputsInfo, TFilterKind<T>::outputValues) {}
    TMergedOutputs(typename TMergedInfo<T>::Getter getInfo, ValuesGetter getValues)
        : info(getInfo), getValues(getValues)
    {
    }

    int GetCount() const override { return static_cast<int>(outputs.size()); }

    T GetValue(int index) const override
    {
        if constexpr (isText)
            return outputs[index].value.GetCString();
        else if constexpr (isObject)
            return *outputs[index].value;
        else
            return outputs[index].value;
    }

    const TMergedInfo<T>& GetInfo() const { return info; }
    IChangeFlags& GetChanges() { return changes; }

    void Append(IFilter& filter, int index, const DataModel::TIConstInfo<T>* replacement)
    {
        const int merged = info.Append(filter, index, replacement);
        outputs.push_back({&filter, index, {}});
        changes.SetCount(merged + 1);
        if constexpr (isObject)
            Gather(merged);
    }

    /// Takes the present values, and moves each flag that is set from its sub-filter to this list.
    void Gather()
    {
        for (int merged = 0; merged < GetCount(); ++merged)
            Gather(merged);
    }

    /// For a copy: follows the clone of a sub-filter.
    void ReplaceFilter(const IFilter& original, IFilter& clone)
    {
        info.ReplaceFilter(original, clone);
        for (COutput& output : outputs)
        {
            if (output.filter != &original)
                continue;

            output.filter = &clone;
            if constexpr (isObject)
                TakeValue(output);
        }
    }

private:
    static constexpr bool isText = std::is_same_v<T, DataModel::StringValue>;
    static constexpr bool isObject = std::is_reference_v<T>;

    struct COutput
    {
        IFilter* filter;
        int index;
        std::conditional_t<isText, Core::CCharString, std::conditional_t<isObject, std::add_pointer_t<T>, T>> value;
    };

    void TakeValue(COutput& output) const
    {
        const TIOutputValues<T>& values = (output.filter->*getValues)();
        if constexpr (isObject)
            output.value = &values.GetValue(output.index);
        else
            output.value = values.GetValue(output.index);
    }

    void Gather(int merged)
    {
        COutput& output = outputs[merged];
        TakeValue(output);
        if constexpr (isText || isObject)
        {
            Core::IDirty& flag = *GetOutputChanges<T>(*output.filter).GetItem(output.index);
            if (flag.IsDirty())
                changes.GetItem(merged)->SetDirty();
            flag.ClearDirty();
        }
    }

    TMergedInfo<T> info;
    ValuesGetter getValues;
    std::vector<COutput> outputs;
    CChangeFlags changes;
};

} // namespace Nuvrel::Audio::DSP
