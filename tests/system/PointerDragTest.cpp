// A knob of the factory skin dragged by the mouse as the X server delivers it to the plug-in's window: the pointer
// jumps as far between two reports as a brisk hand makes it, rests, and leaves the window and comes back, all while
// the button is held. Input made inside Windows enters Wine past the X server, and would not show how it behaves.

#include "HostThreads.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/PluginPage.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace SystemTesting
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Delay, from 0 to 300 ms, on the scale from 0 to 1 of a host.
constexpr DWORD delayParam = 4;

/// Where the factory skin puts its Delay knob, and a place where no widget is (between the header's buttons and the
/// product's name), in the page's pixels.
constexpr POINT delayKnob{403, 462};
constexpr POINT emptyPlace{600, 23};

/// The test rests the pointer here before a gesture, so that a gesture has ended when the pointer reaches its end.
constexpr POINT startingPlace{640, 23};

/// What puts input into the X server of the display that Wine shows its windows on. Wine runs it as it would a
/// program of its own.
std::wstring FindInputTool()
{
    for (const wchar_t* const path : {L"Z:\\usr\\bin\\xdotool", L"Z:\\usr\\local\\bin\\xdotool"})
        if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
            return path;
    return {};
}

/// One gesture of a hand on the mouse, as one run of the input tool: points are on the screen, and the left button
/// is the one pressed.
class CGesture
{
public:
    explicit CGesture(POINT start) : at(start) { Add(L"mousemove " + Coordinates()); }

    CGesture& Press() { return Add(L"mousedown 1"); }
    CGesture& Release() { return Add(L"mouseup 1"); }

    CGesture& Rest(std::chrono::milliseconds time)
    {
        return Add(L"sleep " + std::to_wstring(static_cast<double>(time.count()) / 1000));
    }

    /// Moves by `distance` pixels downwards in moves of `stride`, the last one shorter when it must be, each
    /// followed by a pause. Upwards for a negative distance.
    CGesture& MoveDown(int distance, int stride, std::chrono::milliseconds pause)
    {
        const int direction = distance < 0 ? -1 : 1;
        for (int left = std::abs(distance); left > 0; left -= stride)
        {
            at.y += direction * std::min(stride, left);
            Add(L"mousemove " + Coordinates());
            Rest(pause);
        }
        return *this;
    }

    /// Takes the pointer to where the test waits for it.
    CGesture& End(POINT place)
    {
        at = place;
        return Add(L"mousemove " + Coordinates());
    }

    POINT GetPoint() const { return at; }
    const std::wstring& GetCommands() const { return commands; }

private:
    CGesture& Add(const std::wstring& command)
    {
        commands += L' ' + command;
        return *this;
    }

    std::wstring Coordinates() const { return std::to_wstring(at.x) + L' ' + std::to_wstring(at.y); }

    POINT at;
    std::wstring commands;
};

class PointerDragTest : public testing::Test
{
protected:
    void SetUp() override
    {
        inputTool = FindInputTool();
        ASSERT_FALSE(inputTool.empty()) << "xdotool is missing: scripts/setup.sh installs it";
        ASSERT_EQ(RunRegistrationTool(), 0u);
        plugin = CreateRegisteredFilter();
        ASSERT_TRUE(plugin);
        frame = OpenFrame(L"Pointer");
        page.emplace(*plugin, *frame);
        PumpFor(1000ms);
    }

    void TearDown() override
    {
        page.reset();
        frame.reset();
        plugin = {};
        RunRegistrationTool(true);
    }

    POINT OnScreen(POINT inPage) const
    {
        ClientToScreen(frame->GetHandle(), &inPage);
        return inPage;
    }

    void SetDelay(float position)
    {
        ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(delayParam, position), S_OK);
        PumpFor(300ms); // The knob shows it, and counts from it, at the next refresh.
    }

    float GetDelay() const
    {
        MP_DATA position = -1;
        EXPECT_EQ(plugin.As<IMediaParams>()->GetParam(delayParam, &position), S_OK);
        return position;
    }

    /// Has the X server play the gesture, and serves the window meanwhile, as a host does, until it is over.
    void Perform(CGesture& gesture)
    {
        const POINT start = OnScreen(startingPlace);
        SetCursorPos(start.x, start.y);
        PumpFor(100ms);

        const POINT end = gesture.End(OnScreen(emptyPlace)).GetPoint();
        std::wstring commandLine = L'"' + inputTool + L'"' + gesture.GetCommands();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process));
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);

        // Wine cannot wait for a program of the system's, so the test waits for the pointer to arrive.
        const auto deadline = Clock::now() + threadTimeLimit;
        for (POINT at{}; !GetCursorPos(&at) || at.x != end.x || at.y != end.y || IsLeftButtonDown();)
        {
            ASSERT_LT(Clock::now(), deadline) << "the gesture did not end";
            PumpFor(20ms);
        }
        PumpFor(300ms);
    }

    /// Presses on the Delay knob, moves up by `rise` pixels in moves of `stride` and lets go: the position of Delay
    /// then.
    float DragDelayUp(int rise, int stride, std::chrono::milliseconds pause, std::chrono::milliseconds rest = 0ms)
    {
        CGesture gesture(OnScreen(delayKnob));
        gesture.Rest(100ms).Press().Rest(rest).MoveDown(-rise, stride, pause).Release();
        Perform(gesture);
        return GetDelay();
    }

    static bool IsLeftButtonDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

    const Nuvrel::System::CComApartment apartment;
    std::wstring inputTool;
    TComPtr<IBaseFilter> plugin;
    std::unique_ptr<Host::CFrameWindow> frame;
    std::optional<Host::CPluginPage> page;
};

TEST_F(PointerDragTest, AKnobFollowsThePointerToTheEndHoweverFarItJumpsAndAfterItRests)
{
    constexpr int rise = 200; // Past the end of the knob's range.
    SetDelay(0);
    const float slowly = DragDelayUp(rise, 1, 10ms);
    EXPECT_FLOAT_EQ(slowly, 1);

    struct CCase
    {
        int stride;
        std::chrono::milliseconds rest; // Held still after the press, long enough for the system to report a hover.
    };
    for (const CCase& brisk : {CCase{5, 0ms}, CCase{10, 0ms}, CCase{15, 0ms}, CCase{20, 0ms}, CCase{40, 0ms},
                               CCase{100, 0ms}, CCase{10, 800ms}})
    {
        SCOPED_TRACE(testing::Message() << "moves of " << brisk.stride << " px after a rest of " << brisk.rest.count()
                                        << " ms");
        SetDelay(0);
        EXPECT_FLOAT_EQ(DragDelayUp(rise, brisk.stride, 50ms, brisk.rest), slowly);
    }
}

TEST_F(PointerDragTest, AKnobDraggedOutOfTheWindowFollowsThePointerBackIntoIt)
{
    constexpr float start = 0.25F;
    constexpr int rise = 40;
    SetDelay(start);
    const float inside = DragDelayUp(rise, 1, 10ms);
    EXPECT_GT(inside, start);
    EXPECT_LT(inside, 1);

    // The page ends 55 px below the knob, its frame a few pixels further.
    SetDelay(start);
    CGesture gesture(OnScreen(delayKnob));
    gesture.Rest(100ms).Press().MoveDown(120, 10, 50ms).MoveDown(-120 - rise, 10, 50ms).Release();
    Perform(gesture);
    EXPECT_FLOAT_EQ(GetDelay(), inside);
}

} // namespace
} // namespace SystemTesting
