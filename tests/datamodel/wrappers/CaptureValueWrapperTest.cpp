/*
 * Checks wrappers that present a property of some owner, reached through a getter and a setter, as
 * a param or text with a descriptor, events and a capture state. What the owner offers decides who
 * does the announcing: events it has are relayed, and those it lacks are raised by the wrapper
 * itself. The tests go from owners without events to a control that has them all, then to
 * disconnecting, threads and wrappers for one field of a larger value. An owner must outlive its
 * wrapper unless the wrapper is disconnected first.
 */
#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "datamodel/wrappers/CaptureValueSubStructWrapper.h"
#include "foundation/geometry/2DSize.h"
#include "foundation/threads/CommandThread.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

#include <limits>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using namespace Testing;
using Core::C2DSize;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

enum class EStyle
{
    Dots,
    Curve
};

/// An owner with one property and no events.
template <class Property, class Argument = Property>
struct TOwner
{
    Property Get() const { return value; }

    // Argument can differ from Property, as in an int setter for an enum, hence the cast.
    bool Set(Argument newValue)
    {
        value = static_cast<Property>(newValue);
        return true;
    }

    Property value{};
};

/// What a property reads as, after the value was written to it.
template <class Property, class Argument = Property>
double RoundTrip(double value)
{
    using Owner = TOwner<Property, Argument>;
    Owner owner;
    const auto wrapper = CParamWrapper::Create(owner, RealInfo(0, 1), &Owner::Get, &Owner::Set);
    wrapper->SetValue(value);
    return wrapper->GetValue();
}

// The descriptor spans 0 to 1, yet 100.1 passes unchanged, so the range is not applied. A bool is
// true for anything but zero, including NaN and 0.001, which a cut to int would lose. Integers are
// cut towards zero, stop at their limits and take NaN as 0, cases in which a plain cast would be
// undefined. The float row reads 0.1f because the precision is lost in the property.
TEST(ValueWrapper, ConvertsToTheTypeOfThePropertyAndAppliesNoRange)
{
    const struct
    {
        double (*roundTrip)(double);
        double written;
        double read;
    } cases[] = {
        {RoundTrip<bool>, 0.001, 1},
        {RoundTrip<bool>, -3, 1},
        {RoundTrip<bool>, notANumber, 1},
        {RoundTrip<bool>, -0.0, 0},
        {RoundTrip<int>, 2.9, 2},
        {RoundTrip<int>, -2.9, -2},
        {RoundTrip<int>, notANumber, 0},
        {RoundTrip<int>, 1e300, std::numeric_limits<int>::max()},
        {RoundTrip<int>, -1e300, std::numeric_limits<int>::min()},
        {RoundTrip<EStyle>, 1.9, 1},
        {RoundTrip<EStyle, int>, 7.5, 7},
        {RoundTrip<EStyle>, notANumber, 0},
        {RoundTrip<float>, 0.1, 0.1f},
        {RoundTrip<double>, 100.1, 100.1},
    };
    for (const auto& [roundTrip, written, read] : cases)
    {
        EXPECT_EQ(roundTrip(written), read) << written;
    }
}

// Without events from the owner the wrapper cannot tell whether a write changed anything, so
// writing 1 twice gives two events. An end without a begin is silent, and so is a repeated begin
// or end.
TEST(ValueWrapper, AnnouncesEveryWriteAndKeepsItsOwnCaptureForAnOwnerWithoutEvents)
{
    TOwner<int> owner;
    const auto wrapper = CParamWrapper::Create(owner, RealInfo(), &TOwner<int>::Get, &TOwner<int>::Set);
    CCaptureRecorder recorder(*wrapper);

    wrapper->EndCapture();
    wrapper->BeginCapture();
    wrapper->BeginCapture();
    EXPECT_TRUE(wrapper->IsCaptured());
    wrapper->SetValue(1);
    wrapper->SetValue(1);
    wrapper->EndCapture();
    wrapper->EndCapture();
    EXPECT_EQ(recorder.Take(), "begin value value end");

    // The wrapper keeps no copy, so a change behind its back is read at once, though nobody is
    // told.
    owner.value = 9;
    EXPECT_EQ(wrapper->GetValue(), 9);
}

/// The value of a control, which has every event and can be captured. Its accessors belong to virtual bases.
class ControlWrapper : public testing::Test
{
protected:
    // The descriptor differs from that of the control on purpose: its default of 0.25 shows when
    // the wrapper no longer reads the control.
    std::unique_ptr<ICaptureParamWrapper> Wrap(const CPropertyEvents& events, CCaptureOperations capture = {})
    {
        return CParamWrapper::Create(*control, RealInfo(0, 1, 0.25), &ICaptureParam::GetValue, &ICaptureParam::SetValue,
                                     events, std::move(capture));
    }

    CPropertyEvents AllEvents() const { return {control->GetValueChangedEventProvider(), *control}; }

    // Held by pointer so that a test can destroy the control while its wrapper lives on.
    std::unique_ptr<CCaptureParam> control = std::make_unique<CCaptureParam>(RealInfo(0, 10));
};

// The control does the announcing and the wrapper passes it on, without adding events of its own.
// The second write of 5 is therefore silent, and the two values are 5 and the 6 set at the control
// itself.
TEST_F(ControlWrapper, LeavesAllAnnouncingToAnOwnerThatDoesIt)
{
    const auto wrapper = Wrap(AllEvents(), *control);
    CCaptureRecorder recorder(*wrapper);
    // The captured state must already be in place when the begin event arrives.
    const auto check = wrapper->GetCaptureBeginEventProvider().Subscribe([&] { EXPECT_TRUE(wrapper->IsCaptured()); });

    wrapper->BeginCapture();
    EXPECT_TRUE(control->IsCaptured());
    wrapper->SetValue(5);
    wrapper->SetValue(5);
    control->SetValue(6);
    wrapper->EndCapture();
    EXPECT_FALSE(control->IsCaptured());
    EXPECT_EQ(recorder.Take(), "begin value value end");
}

// Two wrappers share one control. The first cannot capture it, so it holds a capture of its own
// and announces that. The second captures the control but hears no events, so it has to keep track
// of the state itself.
TEST_F(ControlWrapper, AnnouncesACaptureItselfIfTheOwnerLacksTheOperationsOrTheEvents)
{
    const auto withoutOperations = Wrap(AllEvents());
    CCaptureRecorder recorder(*withoutOperations);
    withoutOperations->BeginCapture();
    EXPECT_FALSE(control->IsCaptured());
    EXPECT_EQ(recorder.Take(), "begin");

    const auto withoutEvents = Wrap({}, *control);
    withoutEvents->BeginCapture();
    EXPECT_TRUE(control->IsCaptured());
    EXPECT_TRUE(withoutEvents->IsCaptured());
    EXPECT_EQ(recorder.Take(), "begin") << "An event of the owner is relayed even if it changes nothing";

    // This releases the control, whose end event also clears the state of the first wrapper.
    withoutEvents->EndCapture();
    EXPECT_FALSE(withoutOperations->IsCaptured());
}

// There is one flag and no count, so a single end closes the capture however many begins came
// before. The second drag event is relayed although nothing changes, whereas BeginCapture on a
// captured wrapper is silent. That makes "begin begin end" in both halves, with the two sources of
// begin swapped in the second.
TEST(ValueWrapper, SharesOneCapturedFlagWithAnOwnerThatReportsHoldsOfItsOwn)
{
    TOwner<float> view;
    Core::CEventProvider dragBegan;
    Core::CEventProvider dragEnded;
    const auto rotation = CParamWrapper::Create(view, RealInfo(), &TOwner<float>::Get, &TOwner<float>::Set,
                                                CPropertyEvents(nullptr, &dragBegan, &dragEnded));
    CCaptureRecorder recorder(*rotation);

    dragBegan.Notify();
    dragBegan.Notify();
    rotation->BeginCapture();
    EXPECT_TRUE(rotation->IsCaptured());
    dragEnded.Notify();
    rotation->EndCapture();
    EXPECT_FALSE(rotation->IsCaptured());
    EXPECT_EQ(recorder.Take(), "begin begin end");

    rotation->BeginCapture();
    dragBegan.Notify();
    rotation->EndCapture();
    EXPECT_EQ(recorder.Take(), "begin begin end");
}

TEST_F(ControlWrapper, OutlivesItsOwnerOnceDisconnected)
{
    const auto wrapper = Wrap(AllEvents(), *control);
    wrapper->BeginCapture();
    CCaptureRecorder recorder(*wrapper);

    // A second call does no harm. From here on the wrapper neither reads nor hears the control,
    // and the dropped capture is not announced.
    wrapper->Disconnect();
    wrapper->Disconnect();
    EXPECT_FALSE(wrapper->IsCaptured());
    control->SetValue(3);
    control->EndCapture();
    control->BeginCapture();
    EXPECT_EQ(recorder.Take(), "");

    // Safe only after Disconnect, since the wrapper refers to the control until then. Afterwards
    // it still announces what is done to it, but the written 1 goes nowhere and the default is
    // read.
    control.reset();
    wrapper->BeginCapture();
    wrapper->SetValue(1);
    wrapper->EndCapture();
    EXPECT_EQ(recorder.Take(), "begin value end");
    EXPECT_EQ(wrapper->GetValue(), 0.25);
}

TEST_F(ControlWrapper, AllocatesNothingOnceCreated)
{
    const auto wrapper = Wrap(AllEvents(), *control);
    const CAllocationCounter allocations;
    wrapper->BeginCapture();
    wrapper->SetValue(wrapper->GetValue() + 1);
    wrapper->EndCapture();
    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST(ValueWrapper, PresentsATextUnderACopyOfTheDescriptor)
{
    Core::TValue<const char*> name("Lead");
    CStringInfo info("Preset Name", nullptr, "No Name");
    const auto wrapper = CConstStringWrapper::Create(std::as_const(name), info, &Core::TValue<const char*>::GetValue,
                                                     name.GetValueChangedEventProvider());
    CCaptureRecorder recorder(*wrapper);
    // Overwriting the original descriptor shows that the wrapper took a copy.
    info = CStringInfo("Other");

    name.SetValue("Bass");
    EXPECT_EQ(recorder.Take(), "value");
    EXPECT_STREQ(wrapper->GetValue(), "Bass");
    EXPECT_STREQ(wrapper->GetInfo().GetName(), "Preset Name");

    wrapper->Disconnect();
    // With the owner gone from view, the text falls back on the descriptor's default.
    EXPECT_STREQ(wrapper->GetValue(), "No Name");
}

// The owner announces real changes only, so the two writes of 0 give one event and enabling it
// again gives the other.
TEST(ValueWrapper, MirrorsAnEnabledStateBothWays)
{
    Core::CEnable owner;
    const auto wrapper = CreateEnableParamWrapper(owner, RealInfo());
    CCaptureRecorder recorder(*wrapper);

    wrapper->SetValue(0);
    wrapper->SetValue(0);
    EXPECT_FALSE(owner.IsEnabled());
    owner.SetEnabled(true);
    EXPECT_EQ(wrapper->GetValue(), 1);
    EXPECT_EQ(recorder.Take(), "value value");
}

TEST(ValueWrapper, CanComeAndGoUnderAProxyWhileAnotherThreadChangesTheOwner)
{
    using CSetting = Core::TValue<int, System::CMTEventProvider>;
    CSetting setting;
    std::atomic<bool> stop{false};
    System::CCommandThread midi(
        [&] {
            while (!stop)
            {
                // Runs through 1 to 127 and starts over, so each write is a real change, and 0
                // never returns once the first write is done.
                setting.SetValue(setting.GetValue() % 127 + 1);
            }
        },
        true);

    CManualTimerProvider timers;
    for (int round = 0; round < 20; ++round)
    {
        const auto wrapper = CConstMTParamWrapper::Create(setting, RealInfo(), &CSetting::GetValue,
                                                          setting.GetValueChangedEventProvider());
        const CConstCaptureParamTimerProxy proxy(*wrapper, timers);
        CCaptureRecorder recorder(proxy);
        // Ends as soon as one change has come through wrapper and proxy, which shows that the new
        // subscriptions work. After that the value is at least 1.
        while (recorder.Take().empty())
        {
            timers.Tick();
        }
        EXPECT_GE(proxy.GetValue(), 1);
    }
    // Must come before the wait, because the thread runs until it sees the flag.
    stop = true;
    midi.Wait();
}

using CCell = TOwner<C2DSize, const C2DSize&>;

// A write reads the whole size, replaces one field and sets the size again. The height changes to
// 40 after the wrappers are made, and writing the width must keep that 40 and not bring back the
// 30. The width of 120.7 is cut to 120.
TEST(FieldWrapper, WritesOneFieldAndHandsTheOtherBackAsItIsNow)
{
    CCell cell{{80, 30}};
    const auto width = CFieldWrapper::Create(cell, RealInfo(), &CCell::Get, &CCell::Set, &C2DSize::width);
    const auto height = CConstFieldWrapper::Create(cell, RealInfo(), &CCell::Get, &C2DSize::GetHeight);
    CCaptureRecorder recorder(*width);

    cell.value.height = 40;
    width->SetValue(120.7);
    EXPECT_EQ(cell.value, C2DSize(120, 40));
    EXPECT_EQ(width->GetValue(), 120);
    EXPECT_EQ(height->GetValue(), 40);
    EXPECT_EQ(recorder.Take(), "value");
}

TEST(FieldWrapper, ReadsTheDefaultAndWritesNothingWithoutItsField)
{
    CCell cell{{80, 40}};
    // A typed null pointer, from which Create can still deduce the type of the field.
    int C2DSize::*const noField = nullptr;
    const auto wrapper = CFieldWrapper::Create(cell, RealInfo(0, 9, 3), &CCell::Get, &CCell::Set, noField);
    CCaptureRecorder recorder(*wrapper);

    // The write is announced although it is dropped.
    wrapper->SetValue(5);
    EXPECT_EQ(cell.value, C2DSize(80, 40));
    EXPECT_EQ(wrapper->GetValue(), 3);
    EXPECT_EQ(recorder.Take(), "value");
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
