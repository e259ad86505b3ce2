/*
 * Drives the media parameters of a plug-in through the COM interfaces a host uses, and checks what
 * reaches the plug-in's parameters and what is reported back. Host values run from 0 to 1 and are
 * mapped onto the range of each parameter; changes made in the plug-in go the other way through a
 * UI callback. The fixture sets up three parties: a plug-in that holds the parameters, a filter
 * that owns the media parameters and counts their references, and in some tests a recording host.
 * The plug-in must outlive the filter, and a recording host must be detached before it goes out of
 * scope.
 */
#include "dxplugin/automation/MediaParams.h"

#include "dxplugin/base/com/Unknown.h"
#include "plugin/internals/PluginInputs.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/settings/DefaultCCSettings.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory_resource>
#include <new>
#include <string>
#include <vector>

namespace NuvrelExt::DXPlugin
{
namespace
{
using namespace Nuvrel::DataModel::Objects;
using Nuvrel::Audio::Plugin::CDefaultCCSettings;
using Nuvrel::Audio::Plugin::CMIDIController;
using Nuvrel::DataModel::ParamValue;
using Nuvrel::Testing::CEventCounter;
using testing::ElementsAre;
using testing::IsEmpty;

namespace DSP = Nuvrel::Audio::DSP;

// Indexes as the host sees them. The inputs stand in the order of inputInfos and the outputs
// follow them, so a parameter added to one list has to be added at the same place in the other.
enum EParam : DWORD
{
    Bypass,
    StereoMode,
    ViewMode,
    Sync,
    Delay,
    TriggerValue,
    TriggerDirection,
    Peak, // The one output.
    Count
};

// Reference time runs in units of 100 ns.
constexpr REFERENCE_TIME second = 10'000'000;

/// Parameters like those of the oscilloscope, with their factory controller settings, as a filter holds them.
class CAutomatedPlugin final : public IMediaParamsOwner
{
public:
    // Runs once all members below exist, since it reads the lists and writes into the settings
    // that the controller holds.
    CAutomatedPlugin()
    {
        SetFactorySettings(inputInfos, CDefaultCCSettings::ESide::Input, controller.GetInputSettings());
        SetFactorySettings(outputInfos, CDefaultCCSettings::ESide::Output, controller.GetOutputSettings());
    }

    CDXParamsAdapter& GetInputAdapters() override { return inputs; }
    CConstDXParamsAdapter& GetOutputAdapters() override { return outputs; }

    // The order of these members matters: the controller is sized by the two lists, and the
    // adapters are made from the lists and the controller's settings. Declared later, they are
    // also destroyed earlier.
    const DSP::TInfoList<ParamValue> inputInfos = DSP::MakeInfoList<ParamValue>({
        {EParamType::Boolean, 0, 1, 0, "Bypass"},
        {EParamType::Boolean, 0, 1, 0, "Stereo Mode"},
        {EParamType::Integer, 0, 2, 0, "View Mode"},
        {EParamType::Momentary, 0, 1, 0, "Sync"},
        {EParamType::Real, 0, 300, 0, "Delay", "ms"},
        {EParamType::Real, -1, 1, 0, "Trigger Value"},
        {EParamType::Real, 0, 1, 0, "Trigger Direction"},
    });
    const DSP::TInfoList<ParamValue> outputInfos = DSP::MakeInfoList<ParamValue>({{EParamType::Real, 0, 2, 0, "Peak"}});
    CMIDIController controller{inputInfos.GetCount(), outputInfos.GetCount()};
    // The last argument is the index of the first parameter of the group: 0 for the inputs and 7,
    // the number of inputs, for the outputs, which makes the first output Peak.
    CDXParamsAdapter inputs{inputInfos, controller.GetInputSettings(), 0};
    CConstDXParamsAdapter outputs{outputInfos, controller.GetOutputSettings(),
                                  static_cast<std::uint32_t>(inputInfos.GetCount())};

private:
    static void SetFactorySettings(const DSP::IParamsInfo& infos, CDefaultCCSettings::ESide side,
                                   Nuvrel::Audio::Plugin::IMIDICCSettings& settings)
    {
        CDefaultCCSettings defaults(side);
        defaults.Initialize(infos);
        defaults.MakeDefaults(settings);
    }
};

/// Stands for the filter: the COM identity whose references the media parameters count, and which owns them.
class CFilterStandIn final : public IUnknown
{
public:
    // The flag belongs to the caller and is written in the destructor, so it has to outlive the
    // last reference.
    CFilterStandIn(IMediaParamsOwner& owner, bool& destroyed) : destroyed(destroyed)
    {
        // By now the reference count stands at 1, so references taken and dropped while the media
        // parameters are made cannot bring it to 0 and delete the half-made filter.
        media = CMediaParams::Create(*this, owner);
    }
    ~CFilterStandIn() { destroyed = true; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // COM tells objects apart by their IUnknown pointer, so this one is answered by the filter
        // itself, whichever interface was asked. The other interfaces come from the media
        // parameters, whose references count on this object.
        if (iid == IID_IUnknown)
        {
            AddRef();
            *object = static_cast<IUnknown*>(this);
            return S_OK;
        }
        return OfferInterfaces<IMediaParams, IMediaParamInfo, IMediaParamsSetUICallback, IMediaParamsUICallback>(
                   *media, iid, object)
                   ? S_OK
                   : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is kept in a local variable because the members are gone after the deletion.
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    CMediaParams& GetMedia() { return *media; }
    ULONG GetReferences() const { return references; }

private:
    // The first reference belongs to whoever called new, and is given back with Release.
    std::atomic<ULONG> references{1};
    bool& destroyed;
    // Declared last and therefore destroyed first, while the count and the flag are still there.
    CMediaParams::Owned media;
};

/// The host's end of the UI callback, which writes down what it is told.
class CHostRecorder final : public IMediaParamsUICallback
{
public:
    STDMETHODIMP QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Counts without deleting, since recorders live on the stack of a test. Tests take the
    // callback back with SetUICallback(nullptr) before the recorder goes, or the media parameters
    // would be left with a pointer to a dead object.
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP ParamsBeginCapture(const DWORD* indexes, DWORD count) override
    {
        return Record("begin", indexes, count, nullptr);
    }
    STDMETHODIMP ParamsChanged(const DWORD* indexes, DWORD count, const MP_DATA* values) override
    {
        return Record("changed", indexes, count, values);
    }
    STDMETHODIMP ParamsEndCapture(const DWORD* indexes, DWORD count) override
    {
        return Record("end", indexes, count, nullptr);
    }

    std::vector<std::string> calls;
    // The values as they came, beside the texts: %g keeps six digits, too few to send a value back
    // to the plug-in unchanged.
    std::vector<MP_DATA> values;
    ULONG references = 0;

private:
    // Writes one text for each index, such as "changed 4=0.5" for Delay at half its travel or
    // "begin 4" for a capture, which comes without values. A call for several parameters thus
    // leaves several entries.
    HRESULT Record(const char* kind, const DWORD* indexes, DWORD count, const MP_DATA* changed)
    {
        for (DWORD item = 0; item < count; ++item)
        {
            char text[64];
            if (changed)
                std::snprintf(text, sizeof text, "%s %lu=%g", kind, indexes[item], changed[item]);
            else
                std::snprintf(text, sizeof text, "%s %lu", kind, indexes[item]);
            calls.emplace_back(text);
            if (changed)
                values.push_back(changed[item]);
        }
        return S_OK;
    }
};

class MediaParamsTest : public testing::Test
{
protected:
    // Gives back the reference from new, unless a test has done so itself and set the pointer to
    // null. The plug-in is still whole at this point, as members go after this body.
    ~MediaParamsTest() override
    {
        if (filter)
            filter->Release();
    }

    CAutomatedPlugin plugin;
    bool filterDestroyed = false;
    CFilterStandIn* filter = new CFilterStandIn(plugin, filterDestroyed);
    // Refers into the filter and is valid as long as the filter lives, unlike delay, which belongs
    // to the plug-in.
    CMediaParams& media = filter->GetMedia();
    CDXParamAdapter& delay = plugin.inputs[Delay];
};

TEST_F(MediaParamsTest, OneParameterForEachInputAndOutputAndTheirRecords)
{
    DWORD count = 0;
    ASSERT_EQ(media.GetParamCount(&count), S_OK);
    ASSERT_EQ(count, Count);

    const std::wstring labels[] = {L"Bypass", L"Stereo Mode",   L"View Mode",         L"Sync",
                                   L"Delay",  L"Trigger Value", L"Trigger Direction", L"OUT:Peak"};
    for (DWORD index = 0; index < Count; ++index)
    {
        SCOPED_TRACE(index);
        MP_PARAMINFO info;
        ASSERT_EQ(media.GetParamInfo(index, &info), S_OK);
        EXPECT_EQ(info.szLabel, labels[index]);
        EXPECT_EQ(info.szUnitText, std::wstring()) << "Units are not given";
        EXPECT_EQ(info.mpdMinValue, 0.0f);
        EXPECT_EQ(info.mpdMaxValue, 1.0f);

        // Boolean and momentary parameters are offered as two-state ones. View Mode has three
        // values and is offered as MPT_FLOAT like the real ones.
        const bool twoState = index == Bypass || index == StereoMode || index == Sync;
        EXPECT_EQ(info.mpType, twoState ? MPT_BOOL : MPT_FLOAT);
        EXPECT_EQ(info.mopCaps, twoState ? 1u : 0xFu);
        // Neutral values are given in host terms: 0 in a range from -1 to 1 lies half way, while
        // the other ranges begin at their default.
        EXPECT_EQ(info.mpdNeutralValue, index == TriggerValue ? 0.5f : 0.0f);

        MP_DATA value;
        ASSERT_EQ(media.GetParam(index, &value), S_OK);
        EXPECT_EQ(value, info.mpdNeutralValue) << "Parameters start at their neutral values";
    }

    MP_PARAMINFO info;
    EXPECT_EQ(media.GetParamInfo(Count, &info), E_INVALIDARG);
    EXPECT_EQ(media.GetParamInfo(Delay, nullptr), E_POINTER);
}

TEST_F(MediaParamsTest, ParamTextIsTheLabelAndTheUnitEachTerminatedAndOneMoreTerminator)
{
    WCHAR* text = nullptr;
    ASSERT_EQ(media.GetParamText(Bypass, &text), S_OK);
    // Six letters, the end of the label, the end of an empty unit and the final terminator make
    // nine characters. The length is given outright because a string made from the bare pointer
    // would stop at the first terminator.
    EXPECT_EQ(std::wstring(text, 9), std::wstring(L"Bypass\0\0\0", 9));
    // The text is handed over to the caller, who frees it with the COM allocator.
    CoTaskMemFree(text);

    EXPECT_EQ(media.GetParamText(Count, &text), E_INVALIDARG);
    EXPECT_EQ(media.GetParamText(Delay, nullptr), E_POINTER);
}

TEST_F(MediaParamsTest, HostValuesAreLimitedAndMappedOntoTheParameter)
{
    CEventCounter changes(delay.GetValueChangedEventProvider());

    ASSERT_EQ(media.SetParam(Delay, 0.5f), S_OK);
    // Half of the range from 0 to 300 ms.
    EXPECT_DOUBLE_EQ(delay.GetValue(), 150);
    EXPECT_EQ(changes.TakeCount(), 1);

    struct Case
    {
        MP_DATA set;
        HRESULT result;
        MP_DATA control;
        double delay;
    };
    // The cases build on each other: NaN is refused and leaves what the case before it set, so its
    // expected 0 comes from the -1 above. Infinity is limited like other values that are too
    // large.
    const Case cases[] = {
        {2.0f, S_OK, 1.0f, 300},
        {-1.0f, S_OK, 0.0f, 0},
        {std::numeric_limits<MP_DATA>::quiet_NaN(), E_INVALIDARG, 0.0f, 0},
        {std::numeric_limits<MP_DATA>::infinity(), S_OK, 1.0f, 300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(media.SetParam(Delay, c.set), c.result);
        MP_DATA value;
        ASSERT_EQ(media.GetParam(Delay, &value), S_OK);
        EXPECT_EQ(value, c.control);
        EXPECT_DOUBLE_EQ(delay.GetValue(), c.delay);
    }

    EXPECT_EQ(media.SetParam(Count, 0.5f), E_INVALIDARG);
    MP_DATA value;
    EXPECT_EQ(media.GetParam(Count, &value), E_INVALIDARG);
    EXPECT_EQ(media.GetParam(Delay, nullptr), E_POINTER);
}

TEST_F(MediaParamsTest, ChangesOfThePlugInReachTheHostAndItsEchoChangesNothing)
{
    CHostRecorder host;
    ASSERT_EQ(media.SetUICallback(&host), S_OK);
    CEventCounter changes(delay.GetValueChangedEventProvider());

    // 100 of 300 reaches the host as the float nearest to a third, about 0.33333334. Mapped back,
    // that would be roughly 100.000003.
    delay.SetValue(100); // A third of the travel, which single precision cannot hold exactly.
    EXPECT_EQ(changes.TakeCount(), 1);
    ASSERT_THAT(host.values, ElementsAre(testing::FloatEq(1.0f / 3)));

    // The echo is accepted but must not write that rounded value back, or each change would come
    // with a second event and a small drift.
    ASSERT_EQ(media.SetParam(Delay, host.values[0]), S_OK);
    EXPECT_EQ(changes.TakeCount(), 0) << "The host's echo is the value that the parameter already holds";
    EXPECT_DOUBLE_EQ(delay.GetValue(), 100);

    delay.SetValue(1000);
    EXPECT_DOUBLE_EQ(delay.GetValue(), 300) << "Values are limited to the parameter's range";
    delay.SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(delay.GetValue(), 300);
    // The two reports are those for 100 and for 1000 limited to 300; neither the echo nor NaN has
    // added one.
    EXPECT_EQ(host.calls.size(), 2u) << "NaN is not reported";

    ASSERT_EQ(media.SetUICallback(nullptr), S_OK);
    // The media parameters have given back each reference they took on the recorder.
    EXPECT_EQ(host.references, 0u);
}

TEST_F(MediaParamsTest, AGestureReachesTheHostOnceAsBeginChangedAndEnd)
{
    CHostRecorder host;
    media.SetUICallback(&host);

    Nuvrel::Audio::Plugin::SetAsGesture(delay, 150);
    EXPECT_THAT(host.calls, ElementsAre("begin 4", "changed 4=0", "changed 4=0.5", "end 4"))
        << "The host learns where the gesture starts, then where it goes";
    EXPECT_FALSE(media.GetEnvelope(Delay).IsCaptured());

    delay.BeginCapture();
    EXPECT_TRUE(media.GetEnvelope(Delay).IsCaptured());
    delay.BeginCapture();
    delay.EndCapture();
    delay.EndCapture();
    // Four calls came from the gesture above. The first begin, the value reported with it and one
    // end add three; the repeated begin and end add none.
    EXPECT_EQ(host.calls.size(), 7u) << "A second begin or end is no new gesture";
    media.SetUICallback(nullptr);
}

TEST_F(MediaParamsTest, ComputedOutputsReachTheHostWithoutBeingRecorded)
{
    CHostRecorder host;
    media.SetUICallback(&host);
    CEventCounter changes(plugin.outputs[0].GetValueChangedEventProvider());

    // The peak runs from 0 to 2, so 1 reads as 0.5. The host gets it by asking, not through its
    // callback, while listeners inside the plug-in have had their event once by then.
    plugin.outputs[0].SetValueSilently(1.0);
    MP_DATA value;
    ASSERT_EQ(media.GetParam(Peak, &value), S_OK);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_THAT(host.calls, IsEmpty());
    media.SetUICallback(nullptr);
}

TEST_F(MediaParamsTest, AnIndexOutOfRangeFailsACaptureAndKeepsItFromTheHost)
{
    CHostRecorder host;
    media.SetUICallback(&host);

    // 99 lies past the eight parameters. The call fails as a whole and the callback hears nothing,
    // even about Delay, but Delay itself is still captured and has to be released by the matching
    // end.
    const DWORD indexes[] = {Delay, 99};
    EXPECT_EQ(media.ParamsBeginCapture(indexes, 2), E_FAIL);
    EXPECT_TRUE(media.GetEnvelope(Delay).IsCaptured()) << "The valid index is still handled";
    EXPECT_EQ(media.ParamsEndCapture(indexes, 2), E_FAIL);
    EXPECT_FALSE(media.GetEnvelope(Delay).IsCaptured());
    EXPECT_THAT(host.calls, IsEmpty());
    media.SetUICallback(nullptr);
}

TEST_F(MediaParamsTest, EnvelopesCutBlocksAndMoveTheParameterAtSamplePositions)
{
    // Sample positions turn into times through this rate: at 48000 the one-second ramp spans 48000
    // samples.
    media.SetSampleRate(48000);
    MP_ENVELOPE_SEGMENT ramp{
        .rtStart = 0, .rtEnd = second, .valStart = 0, .valEnd = 1, .iCurve = MP_CURVE_LINEAR, .flags = 0};
    ASSERT_EQ(media.AddEnvelope(Delay, 1, &ramp), S_OK);

    // Filled beforehand to show that the call replaces the contents instead of adding to them.
    std::vector<std::int64_t> times{7, 7, 7};
    ASSERT_EQ(media.GetChangeTimes(0, 96000, times), S_OK);
    EXPECT_THAT(times, ElementsAre(0, 48000));
    // The block begins one sample past the end of the ramp, so neither border falls into it.
    ASSERT_EQ(media.GetChangeTimes(48001, 96000, times), S_OK);
    EXPECT_THAT(times, IsEmpty());

    ASSERT_EQ(media.UpdateValuesForSample(24000), S_OK);
    EXPECT_DOUBLE_EQ(delay.GetValue(), 150);
    const auto motion = media.GetEnvelopeMotion(Delay);
    ASSERT_TRUE(motion);
    // The slope is given in host terms per sample, not in milliseconds of delay: the control goes
    // from 0 to 1 in 48000 samples.
    EXPECT_DOUBLE_EQ(motion->slope, 1.0 / 48000);
    EXPECT_FALSE(media.GetEnvelopeMotion(TriggerValue)) << "A parameter without automation stands still";

    // The index 0xFFFFFFFF addresses all parameters. Without its segment Delay has no motion left
    // but stays at the 150 where the envelope last put it.
    ASSERT_EQ(media.FlushEnvelope(0xFFFFFFFF, 0, 2 * second), S_OK);
    EXPECT_FALSE(media.GetEnvelopeMotion(Delay));
    EXPECT_DOUBLE_EQ(delay.GetValue(), 150);
}

TEST_F(MediaParamsTest, EnvelopeArgumentsAreChecked)
{
    MP_ENVELOPE_SEGMENT jump{.rtStart = 0, .rtEnd = 0, .valStart = 1, .valEnd = 1, .iCurve = MP_CURVE_JUMP, .flags = 0};
    EXPECT_EQ(media.AddEnvelope(Count, 1, &jump), E_INVALIDARG);
    // With a count of 0 there is nothing to read, so a null pointer is accepted; with a count of 1
    // it is an error.
    EXPECT_EQ(media.AddEnvelope(Delay, 0, nullptr), S_OK);
    EXPECT_EQ(media.AddEnvelope(Delay, 1, nullptr), E_POINTER);
    EXPECT_EQ(media.FlushEnvelope(Count, 0, 1), E_INVALIDARG);
    EXPECT_EQ(media.FlushEnvelope(Delay, 2, 1), E_INVALIDARG);

    // One segment in each envelope, the output's included, also shows that the refused calls above
    // have left nothing behind.
    ASSERT_EQ(media.AddEnvelope(0xFFFFFFFF, 1, &jump), S_OK);
    for (DWORD index = 0; index < Count; ++index)
        EXPECT_EQ(media.GetEnvelope(index).GetSegmentCount(), 1) << index;
}

/// Memory that runs out on demand: of the allocations that follow `RefuseAfter`, the one after those allowed fails.
/// It counts what it has given and not yet had back.
class CRefusingMemory final : public std::pmr::memory_resource
{
public:
    // Arms the next refusal and forgets the last one. A negative number allows any number of
    // allocations.
    void RefuseAfter(int allowed)
    {
        allowance = allowed;
        refused = false;
    }
    bool HasRefused() const { return refused; }
    std::size_t GetOutstandingBytes() const { return outstanding; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        // With 2 allowed, the count goes 2, 1, 0 and the third allocation throws. That leaves it
        // at -1, so later allocations succeed again and each arming yields a single failure.
        if (allowance >= 0 && allowance-- == 0)
        {
            refused = true;
            throw std::bad_alloc();
        }
        void* const block = std::pmr::new_delete_resource()->allocate(bytes, alignment);
        // Counted after the memory has been had, so that a failure of the real allocation does not
        // upset the balance.
        outstanding += bytes;
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override
    {
        outstanding -= bytes;
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return &other == this; }

    int allowance = -1;
    bool refused = false;
    std::size_t outstanding = 0;
};

TEST_F(MediaParamsTest, AnEnvelopeForAllParametersIsAddedToEachOrToNoneWhenMemoryRunsOut)
{
    // The envelopes take their memory from where it was to be had when they were made.
    CRefusingMemory memory;
    // The fixture's filter was made with the usual memory, so this test needs a plug-in and a
    // filter of its own.
    CAutomatedPlugin own;
    bool destroyed = false;
    std::pmr::memory_resource* const former = std::pmr::set_default_resource(&memory);
    CFilterStandIn* const standIn = new CFilterStandIn(own, destroyed);
    std::pmr::set_default_resource(former);
    CMediaParams& automated = standIn->GetMedia();

    // Three hundred ramps of 10 ms in a row, three seconds in all, enough to make the envelopes
    // ask for memory.
    std::vector<MP_ENVELOPE_SEGMENT> segments(300);
    for (std::size_t index = 0; index < segments.size(); ++index)
    {
        const REFERENCE_TIME start = static_cast<REFERENCE_TIME>(index) * second / 100;
        segments[index] = {.rtStart = start,
                           .rtEnd = start + second / 100,
                           .valStart = 0,
                           .valEnd = 1,
                           .iCurve = MP_CURVE_LINEAR,
                           .flags = 0};
    }

    // Each allocation is refused in turn, until the call needs no more; the pools keep what they were given, so that
    // each refusal falls further on.
    int allowed = 0;
    for (bool refused = true; refused; ++allowed)
    {
        SCOPED_TRACE(testing::Message() << "allocation " << allowed << " refused");
        // Each round starts from empty envelopes, or segments left by the round before would hide
        // what this call adds.
        ASSERT_EQ(automated.FlushEnvelope(0xFFFFFFFF, 0, std::numeric_limits<REFERENCE_TIME>::max()), S_OK);
        memory.RefuseAfter(allowed);
        const HRESULT result = automated.AddEnvelope(0xFFFFFFFF, static_cast<DWORD>(segments.size()), segments.data());
        refused = memory.HasRefused();
        // Disarmed at once: an allowance that was not used up could otherwise strike in the checks
        // or in the next flush.
        memory.RefuseAfter(-1);

        EXPECT_EQ(result, refused ? E_OUTOFMEMORY : S_OK);
        // Counts the envelopes that hold anything. All eight or none may do so; a number in
        // between would mean that the call had stopped half way.
        int holding = 0;
        for (DWORD index = 0; index < Count; ++index)
            holding += automated.GetEnvelope(index).HasSegments();
        EXPECT_EQ(holding, SUCCEEDED(result) ? static_cast<int>(Count) : 0);
    }
    // The last round, in which nothing was refused, is counted too, so the refusals number one
    // less than allowed.
    EXPECT_GT(allowed, static_cast<int>(Count)) << "Too few allocations were refused to reach every parameter";
    std::printf("%d allocations refused in turn\n", allowed - 1);

    standIn->Release();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(memory.GetOutstandingBytes(), 0u) << "The envelopes kept memory after they went";
}

TEST_F(MediaParamsTest, OnlyReferenceTimeIsSpoken)
{
    EXPECT_EQ(media.SetTimeFormat(GUID_TIME_REFERENCE, 0), S_OK);
    EXPECT_EQ(media.SetTimeFormat(GUID_NULL, 0), E_INVALIDARG);

    DWORD count = 0;
    GUID format = GUID_NULL;
    EXPECT_EQ(media.GetNumTimeFormats(&count), S_OK);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(media.GetSupportedTimeFormat(0, &format), S_OK);
    EXPECT_EQ(format, GUID_TIME_REFERENCE);
    EXPECT_EQ(media.GetSupportedTimeFormat(1, &format), E_INVALIDARG);
    // Cleared so that the answer of the call before cannot pass for the answer of this one. The
    // second pointer may be null.
    format = GUID_NULL;
    EXPECT_EQ(media.GetCurrentTimeFormat(&format, nullptr), S_OK);
    EXPECT_EQ(format, GUID_TIME_REFERENCE);
}

TEST_F(MediaParamsTest, NeutralValuesBecomeThePresentOnes)
{
    media.SetParam(Delay, 0.25f);
    media.SetNeutralToCurrent();
    MP_PARAMINFO info;
    media.GetParamInfo(Delay, &info);
    // The neutral value is kept in host terms, as 0.25 and not as the 75 ms it stands for.
    EXPECT_EQ(info.mpdNeutralValue, 0.25f);
}

TEST_F(MediaParamsTest, TheInterfacesKeepTheFilterAliveAndAreItsIdentity)
{
    TComPtr<IMediaParams> params = TComPtr<IMediaParams>::Query(filter);
    ASSERT_TRUE(params);
    // Asking any interface for IUnknown has to lead back to the same pointer, although the
    // interface itself is implemented by another object.
    EXPECT_EQ(TComPtr<IUnknown>::Query(params.Get()).Get(), static_cast<IUnknown*>(filter));
    EXPECT_TRUE(TComPtr<IMediaParamInfo>::Query(params.Get()));

    filter->Release(); // The host lets go of the filter first.
    // Keeps the fixture from releasing the same reference a second time.
    filter = nullptr;
    ASSERT_FALSE(filterDestroyed);
    EXPECT_EQ(params->SetParam(Delay, 0.5f), S_OK);
    EXPECT_DOUBLE_EQ(delay.GetValue(), 150);

    // The last reference goes, and the filter with it. From here on media refers to a destroyed
    // object and must not be touched, while delay lives on in the plug-in.
    params.Reset();
    EXPECT_TRUE(filterDestroyed);
    delay.SetValue(75); // Detached: nothing is left to tell.
    EXPECT_DOUBLE_EQ(delay.GetValue(), 75);
}

} // namespace
} // namespace NuvrelExt::DXPlugin
