// The editor with the factory skin, as a host shows it: the filter plays a known signal in the system's graph, at
// the pace of its clock, while the property page shows the traces.

#include "MessageBoxWatch.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/PageSite.h"
#include "host/Screenshot.h"
#include "host/graph/WaveFile.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <medparam.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace SystemTesting
{
namespace
{

using Pixels = std::vector<std::uint32_t>; // 0xRRGGBB, row by row from the top.

constexpr int sampleRate = 48000;
constexpr int viewModeParam = 2;
// A host sets every parameter on a scale from 0 to 1, so the three views are 0, 0.5 and 1.
constexpr float flowView = 0;
constexpr float triggerView = 1;
constexpr int triggerValueParam = 5;
constexpr int triggerDirectionParam = 6;

/// Where the factory skin puts the centres of three of its controls, in the page's pixels. Each test checks that
/// its gesture changed the picture, so a control that moves away fails it rather than going unnoticed.
constexpr POINT timeKnob{686, 462};
constexpr POINT gainKnob{773, 462};
constexpr POINT freezeButton{860, 462};
constexpr POINT timeValue{686, 496}; // The span as text, below its knob.
constexpr POINT delayKnob{403, 462};
constexpr POINT bypassSwitch{53, 462};
constexpr POINT syncButton{318, 462};
/// The buttons of the header, and the field of the preset's name, whose text starts at its left end.
constexpr POINT previousButton{24, 23};
constexpr POINT presetField{160, 23};
constexpr RECT presetText{44, 12, 282, 35};
constexpr POINT nextButton{300, 23};
constexpr POINT menuButton{330, 23};
constexpr POINT undoButton{376, 23};
constexpr POINT redoButton{406, 23};

/// The skin's colours: the window's background, the blue of a switch that is on, and a test for each channel's
/// trace, anti-aliasing included.
constexpr std::uint32_t backgroundColor = 0x111418;
constexpr std::uint32_t onColor = 0x56B4E9;
bool IsFirstChannel(std::uint32_t color)
{
    const int red = color >> 16 & 0xFF, blue = color & 0xFF;
    return blue > 120 && blue > red + 60;
}
bool IsSecondChannel(std::uint32_t color)
{
    const int red = color >> 16 & 0xFF, green = color >> 8 & 0xFF, blue = color & 0xFF;
    return red > 120 && red > blue + 80 && green > blue;
}

/// Half a minute of a sine of 0.8 on the left and a square wave of 0.4 on the right, in 16 bits. Their periods are
/// no whole number of samples, so that no block of a round size holds whole cycles and leaves a flowing view as it was.
std::vector<std::byte> MakeSignal()
{
    constexpr int frames = 30 * sampleRate;
    std::vector<std::byte> bytes(frames * 4);
    auto* samples = reinterpret_cast<std::int16_t*>(bytes.data());
    for (int frame = 0; frame < frames; ++frame)
    {
        const double time = static_cast<double>(frame) / sampleRate;
        samples[2 * frame] = static_cast<std::int16_t>(0.8 * 32767 * std::sin(2 * std::numbers::pi * 261.3 * time));
        samples[2 * frame + 1] =
            static_cast<std::int16_t>(std::fmod(time * 97.1, 1) < 0.5 ? 0.4 * 32767 : -0.4 * 32767);
    }
    return bytes;
}

/// Saves what a window shows, to be looked at, when PARVELLA_TEST_PICTURES names a folder; otherwise nothing.
void KeepPicture(HWND window, const std::string& name)
{
    if (const char* const folder = std::getenv("PARVELLA_TEST_PICTURES"))
        Host::SaveScreenshot(window, std::filesystem::path(folder) / name);
}

void PumpFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class FactorySkinTest : public testing::Test
{
protected:
    FactorySkinTest() : file(Host::MakeWaveFormat(2, sampleRate, 16), MakeSignal()) {}
    FactorySkinTest(const WAVEFORMATEX& format, std::span<const std::byte> signal) : file(format, signal) {}

    void SetUp() override
    {
        ASSERT_EQ(RunRegistrationTool(), 0u);
        frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 600, nullptr, nullptr, nullptr,
                                nullptr);
        ASSERT_TRUE(frame);
        site.emplace(frame, WM_NULL); // The page keeps the size it was given.
    }

    void TearDown() override
    {
        if (page)
            ClosePage();
        if (graph)
            graph->As<IMediaControl>()->Stop();
        graph.reset();
        plugin = {};
        DestroyWindow(frame);
        PumpFor(std::chrono::milliseconds(50));
        RunRegistrationTool(true);
    }

    /// Plays the signal through the filter in the given view, and shows the filter's page. A saved state, when one is
    /// given, is loaded into the new filter first, as a host does when it opens a project.
    void PlayAndShow(float viewMode, IStream* state = nullptr)
    {
        plugin = CreateRegisteredFilter();
        ASSERT_TRUE(plugin);
        if (state)
        {
            ASSERT_EQ(state->Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
            ASSERT_EQ(plugin.As<IPersistStream>()->Load(state), S_OK);
        }
        ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(viewModeParam, viewMode), S_OK);

        graph.emplace();
        const TComPtr<IBaseFilter> renderer = graph->AddNullRenderer();
        const TComPtr<IBaseFilter> parser = graph->AddWaveFile(file.GetPath());
        ASSERT_EQ(graph->Add(*plugin), S_OK);
        ASSERT_EQ(graph->Connect(*parser, *plugin), S_OK);
        ASSERT_EQ(graph->Connect(*plugin, *renderer), S_OK);
        // Nothing in this graph keeps time by itself, and without a clock it would run through the file at once.
        TComPtr<IReferenceClock> clock;
        ASSERT_EQ(clock.Create(CLSID_SystemClock), S_OK);
        ASSERT_EQ(graph->As<IMediaFilter>()->SetSyncSource(clock.Get()), S_OK);
        ASSERT_TRUE(SUCCEEDED(graph->As<IMediaControl>()->Run()));
        ShowPage();
    }

    /// Shows the filter's page in the frame, as a host does when the user opens it.
    void ShowPage()
    {
        const auto opening = std::chrono::steady_clock::now();
        ASSERT_EQ(page.Create(pageClass), S_OK);
        ASSERT_EQ(page->SetPageSite(&*site), S_OK);
        IUnknown* objects[] = {plugin.Get()};
        ASSERT_EQ(page->SetObjects(1, objects), S_OK);
        PROPPAGEINFO info{};
        info.cb = sizeof info;
        ASSERT_EQ(page->GetPageInfo(&info), S_OK);
        for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
            CoTaskMemFree(text);
        size = info.size;
        const RECT area{0, 0, size.cx, size.cy};
        ASSERT_EQ(page->Activate(frame, &area, FALSE), S_OK);
        page->Show(SW_SHOW);
        openTime = std::chrono::steady_clock::now() - opening;
        PumpFor(std::chrono::milliseconds(1500)); // Long enough for the captured second to fill with the signal.
    }

    /// Takes the page away, as a host does when the user closes it.
    void ClosePage()
    {
        page->Deactivate();
        page->SetObjects(0, nullptr);
        page->SetPageSite(nullptr);
        page = {};
        PumpFor(std::chrono::milliseconds(50));
    }

    /// Types a span into the box that a double click on its value opens, as a musician does.
    void TypeTimeSpan(double milliseconds) const
    {
        POINT at = timeValue;
        const HWND window = FindWindowAt(at);
        const LPARAM where = MAKELPARAM(at.x, at.y);
        for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            SendMessageW(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, where);
        PumpFor(std::chrono::milliseconds(100));

        const HWND box = FindWindowW(nullptr, L"Time");
        ASSERT_TRUE(box) << "the box in which to type the span";
        HWND edit = nullptr;
        for (HWND parent = box; parent && !edit; parent = GetWindow(parent, GW_CHILD))
            edit = FindWindowExW(parent, nullptr, L"Edit", nullptr);
        ASSERT_TRUE(edit);
        const std::wstring text = std::to_wstring(milliseconds);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(edit, WM_CHAR, '\r', 0);
        PumpFor(std::chrono::milliseconds(1000)); // Refreshes with the new span, also on a busy machine.
    }

    /// What a host keeps in its project.
    TComPtr<IStream> SaveState() const
    {
        TComPtr<IStream> stream;
        EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), S_OK);
        EXPECT_EQ(plugin.As<IPersistStream>()->Save(stream.Get(), TRUE), S_OK);
        return stream;
    }

    /// Closes the page and the filter, as a host does when it closes a project.
    void Close()
    {
        TearDown();
        SetUp();
    }

    /// Presses the left button on a point of the page, moves the mouse by `rise` pixels upwards and lets go, with
    /// the messages that a hand on the mouse would send to the window under the point.
    void Drag(POINT from, int rise) const
    {
        const HWND window = FindWindowAt(from);
        const auto send = [&](UINT message, WPARAM buttons, int up) {
            SendMessageW(window, message, buttons, MAKELPARAM(from.x, from.y - up));
        };
        send(WM_MOUSEMOVE, 0, 0);
        send(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        constexpr int steps = 4;
        for (int step = 1; step <= steps; ++step)
            send(WM_MOUSEMOVE, MK_LBUTTON, rise * step / steps);
        send(WM_LBUTTONUP, 0, rise);
        PumpFor(std::chrono::milliseconds(800)); // A new zoom shows at the next refresh, later on a busy machine.
    }

    void Click(POINT at) const { Drag(at, 0); }

    /// The window that the mouse would reach at a point of the page, and the point in its own coordinates.
    HWND FindWindowAt(POINT& point) const
    {
        HWND window = frame;
        for (HWND child; (child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE)) && child != window;)
        {
            MapWindowPoints(window, child, &point, 1);
            window = child;
        }
        return window;
    }

    /// What the page shows now.
    Pixels Capture() const
    {
        const HDC screen = GetDC(frame);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
        SelectObject(memory, previous);

        BITMAPINFO format{};
        BITMAPINFOHEADER& header = format.bmiHeader;
        header.biSize = sizeof header;
        header.biWidth = size.cx;
        header.biHeight = -size.cy; // From the top down.
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biCompression = BI_RGB;
        Pixels pixels(static_cast<size_t>(size.cx) * size.cy);
        GetDIBits(memory, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(frame, screen);
        for (std::uint32_t& pixel : pixels)
            pixel &= 0xFFFFFF;
        return pixels;
    }

    std::uint32_t At(const Pixels& pixels, int x, int y) const { return pixels[static_cast<size_t>(y) * size.cx + x]; }

    /// How many pixels of a colour lie within a distance of a point.
    int CountAround(const Pixels& pixels, POINT centre, int reach, std::uint32_t color) const
    {
        int count = 0;
        for (int y = centre.y - reach; y <= centre.y + reach; ++y)
            for (int x = centre.x - reach; x <= centre.x + reach; ++x)
                count += At(pixels, x, y) == color;
        return count;
    }

    /// The column just right of the last one in an area that holds anything brighter than the background.
    int FindInkEnd(const Pixels& pixels, const RECT& area) const
    {
        int end = area.left;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if ((At(pixels, x, y) & 0xFF) > 0x80)
                    end = std::max(end, x + 1);
        return end;
    }

    /// Rests the mouse on a point of the page, and gives the text of the tip that then shows; empty if none does.
    std::string HoverForTip(POINT at) const
    {
        SetCursorPos(at.x, at.y); // The page's frame stands at the top left of the screen.
        POINT local = at;
        const HWND window = FindWindowAt(local);
        for (int step = 0; step < 2; ++step)
            SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(local.x + step, local.y));

        std::string text;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (text.empty() && std::chrono::steady_clock::now() < end)
        {
            PumpFor(std::chrono::milliseconds(50));
            EnumThreadWindows(
                GetCurrentThreadId(),
                [](HWND tip, LPARAM found) {
                    char kind[64]{};
                    GetClassNameA(tip, kind, sizeof kind);
                    if (std::string(kind) != TOOLTIPS_CLASSA || !IsWindowVisible(tip))
                        return TRUE;
                    char tipText[INFOTIPSIZE]{};
                    TOOLINFOA tool{};
                    tool.cbSize = TTTOOLINFOA_V2_SIZE;
                    tool.lpszText = tipText;
                    SendMessageA(tip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool));
                    *reinterpret_cast<std::string*>(found) = tipText;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&text));
        }
        return text;
    }

    /// The waveforms' screen: the widest run of anything but the background in a row through it, and as high as the
    /// column through the middle of that run.
    RECT FindScreen(const Pixels& pixels) const
    {
        RECT best{};
        const int row = size.cy / 3;
        for (int x = 0; x < size.cx;)
        {
            int end = x;
            while (end < size.cx && At(pixels, end, row) != backgroundColor)
                ++end;
            if (end - x > best.right - best.left)
                best = {x, row, end, row + 1};
            x = end + 1;
        }
        const int column = (best.left + best.right) / 2;
        while (best.top > 0 && At(pixels, column, best.top - 1) != backgroundColor)
            --best.top;
        while (best.bottom < size.cy && At(pixels, column, best.bottom) != backgroundColor)
            ++best.bottom;
        return best;
    }

    /// The first and last rows of the screen on which a channel's trace has a pixel.
    template <class Matches>
    std::pair<int, int> FindRows(const Pixels& pixels, const RECT& screen, Matches matches) const
    {
        int first = -1, last = -1;
        for (int y = screen.top; y < screen.bottom; ++y)
            for (int x = screen.left; x < screen.right; ++x)
                if (matches(At(pixels, x, y)))
                {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        return {first, last};
    }

    /// How many pixels of the first channel's trace in one picture have none of it beside them in the other. A line
    /// drawn a fraction of a pixel further along, as a trigger on whole samples does, has moved by none.
    int CountMovedTracePixels(const Pixels& a, const Pixels& b, const RECT& screen) const
    {
        const auto nearTrace = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (IsFirstChannel(At(b, x + dx, y + dy)))
                        return true;
            return false;
        };
        int moved = 0;
        for (int y = screen.top + 1; y < screen.bottom - 1; ++y)
            for (int x = screen.left + 1; x < screen.right - 1; ++x)
                moved += IsFirstChannel(At(a, x, y)) && !nearTrace(x, y);
        return moved;
    }

    /// How the traces lie: the rows of the square wave's tops and bottoms, which follow the amplitude zoom, and how
    /// often the sine crosses zero, which follows the span of time on the screen.
    struct CView
    {
        int squareTop = -1;
        int squareBottom = -1;
        int sineCrossings = 0;
    };

    CView Measure(const Pixels& pixels) const
    {
        const RECT screen = FindScreen(pixels);
        EXPECT_GT(screen.right - screen.left, 500) << "the screen of the waveforms";
        CView view;
        std::tie(view.squareTop, view.squareBottom) = FindRows(pixels, screen, IsSecondChannel);
        const int middle = (screen.top + screen.bottom) / 2;
        for (int x = screen.left + 1; x < screen.right; ++x)
            view.sineCrossings += IsFirstChannel(At(pixels, x, middle)) && !IsFirstChannel(At(pixels, x - 1, middle));
        return view;
    }

    const Nuvrel::System::CComApartment apartment;
    const Host::CTemporaryWaveFile file;
    std::optional<Host::CPageSite> site;
    HWND frame = nullptr;
    TComPtr<IBaseFilter> plugin;
    std::optional<Host::CFilterGraph> graph;
    TComPtr<IPropertyPage> page;
    SIZE size{};
    std::chrono::steady_clock::duration openTime{}; // What the last page took to build and show its skin.
};

TEST_F(FactorySkinTest, BothChannelsLandWhereTheirAmplitudesSayOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(flowView));
    const Pixels picture = Capture();
    const RECT screen = FindScreen(picture);
    ASSERT_GT(screen.right - screen.left, 500) << "the screen of the waveforms";
    ASSERT_GT(screen.bottom - screen.top, 250);

    // A value of v lies at (1 - v) / 2 of the screen's height from its top, at the opening amplitude zoom.
    const auto row = [&](double value) { return screen.top + (1 - value) / 2 * (screen.bottom - screen.top - 1); };
    const auto [sineTop, sineBottom] = FindRows(picture, screen, IsFirstChannel);
    EXPECT_NEAR(sineTop, row(0.8), 3) << "the crest of the left channel's sine";
    EXPECT_NEAR(sineBottom, row(-0.8), 3) << "its trough";
    const auto [squareTop, squareBottom] = FindRows(picture, screen, IsSecondChannel);
    EXPECT_NEAR(squareTop, row(0.4), 3) << "the right channel's square wave";
    EXPECT_NEAR(squareBottom, row(-0.4), 3);
}

TEST_F(FactorySkinTest, ATriggeredSineStandsStillWhileAFlowingOneMoves)
{
    for (const float view : {triggerView, flowView})
    {
        ASSERT_NO_FATAL_FAILURE(PlayAndShow(view));
        const Pixels before = Capture();
        PumpFor(std::chrono::milliseconds(370));
        const Pixels after = Capture();
        const RECT screen = FindScreen(before);
        ASSERT_GT(screen.right - screen.left, 500);
        const int moved = CountMovedTracePixels(before, after, screen);
        if (view == triggerView)
            EXPECT_LT(moved, 20) << "the triggered view";
        else
            EXPECT_GT(moved, 500) << "the flowing view";
        Close();
    }
}

TEST_F(FactorySkinTest, FreezeHoldsTheTracesWhileTheAudioStreamsOn)
{
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(flowView));
    Click(freezeButton);
    const Pixels frozen = Capture();
    PumpFor(std::chrono::milliseconds(370));
    const Pixels stillFrozen = Capture();
    const RECT screen = FindScreen(frozen);
    ASSERT_GT(screen.right - screen.left, 500);
    EXPECT_GT(Measure(frozen).sineCrossings, 2) << "the frozen picture shows the traces";
    EXPECT_LT(CountMovedTracePixels(frozen, stillFrozen, screen), 20) << "frozen";

    Click(freezeButton);
    PumpFor(std::chrono::milliseconds(370));
    EXPECT_GT(CountMovedTracePixels(stillFrozen, Capture(), screen), 500) << "running again";
}

TEST_F(FactorySkinTest, TheTimeAndAmplitudeZoomAreKeptWithTheState)
{
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(flowView));
    const CView opening = Measure(Capture());
    Drag(timeKnob, 30);
    Drag(gainKnob, 40);
    const CView zoomed = Measure(Capture());
    ASSERT_GT(zoomed.sineCrossings, opening.sineCrossings + 4) << "a longer span shows more of the sine";
    ASSERT_LT(zoomed.squareTop, opening.squareTop - 20) << "a higher gain moves the square wave outwards";
    ASSERT_GT(zoomed.squareBottom, opening.squareBottom + 20);

    const TComPtr<IStream> state = SaveState();
    Close();
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(flowView, state.Get()));
    const CView restored = Measure(Capture());
    EXPECT_NEAR(restored.sineCrossings, zoomed.sineCrossings, 1);
    EXPECT_NEAR(restored.squareTop, zoomed.squareTop, 2);
    EXPECT_NEAR(restored.squareBottom, zoomed.squareBottom, 2);
}

TEST_F(FactorySkinTest, ItsButtonsExplainThemselvesAChangedPresetIsMarkedAndFreezeIsOnInTheBlueOfBypass)
{
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(flowView));
    const auto expectTip = [&](POINT at, const char* text) {
        EXPECT_EQ(HoverForTip(at), text) << at.x << ", " << at.y;
        // The tip stands over the page, where only the screen shows it.
        KeepPicture(GetDesktopWindow(), "factory-tip-" + std::to_string(at.x) + ".png");
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    };
    expectTip(previousButton, "Previous preset");
    expectTip(presetField, "The preset, marked * once changed: click for the presets");
    expectTip(nextButton, "Next preset");
    expectTip(menuButton, "Main menu: presets, skins, undo, settings");
    expectTip(syncButton, "Sync: starts the capture afresh");
    expectTip(freezeButton, "Freeze: holds the picture while the audio goes on");

    // A change of a setting marks the preset's name, which then reaches further to the right.
    const Pixels unchanged = Capture();
    Drag(delayKnob, 20);
    const Pixels changed = Capture();
    KeepPicture(frame, "factory-modified.png");
    EXPECT_GT(FindInkEnd(changed, presetText), FindInkEnd(unchanged, presetText) + 3) << "the mark of a change";

    // Undo and redo take the mouse only while there is a step to take back or to make again.
    expectTip(undoButton, "Undo");
    Click(undoButton);
    expectTip(redoButton, "Redo");

    // Freeze, when on, is filled with the blue that lights a switch that is on, as Bypass is.
    EXPECT_EQ(CountAround(changed, freezeButton, 10, onColor), 0) << "Freeze off";
    EXPECT_EQ(CountAround(changed, bypassSwitch, 12, onColor), 0) << "Bypass off";
    Click(freezeButton);
    Click(bypassSwitch);
    const Pixels on = Capture();
    KeepPicture(frame, "factory-frozen-bypassed.png");
    EXPECT_GT(CountAround(on, bypassSwitch, 12, onColor), 10) << "Bypass on";
    EXPECT_GT(CountAround(on, freezeButton, 10, onColor), 200) << "Freeze on";
}

template <class Value>
void Put(std::string& bytes, Value value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A cursor file of one black-and-white picture of 32 by 32 pixels, whose picture lies at `imageOffset`.
std::string MakeCursorFile(DWORD imageOffset)
{
    constexpr DWORD imageLength = 40 + 8 + 128 + 128;
    std::string file;
    for (const WORD word : {0, 2, 1})
        Put(file, word);
    for (const BYTE byte : {32, 32, 0, 0})
        Put(file, byte);
    for (const WORD hotSpot : {15, 15})
        Put(file, hotSpot);
    Put(file, imageLength);
    Put(file, imageOffset);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 32;
    header.biHeight = 64;
    header.biPlanes = 1;
    header.biBitCount = 1;
    Put(file, header);
    Put(file, 0x00000000u);
    Put(file, 0x00FFFFFFu);
    return file + std::string(128, '\x55') + std::string(128, '\0');
}

std::string Chunk(std::string_view id, const std::string& data)
{
    std::string chunk(id);
    Put(chunk, static_cast<DWORD>(data.size()));
    return chunk + data + std::string(data.size() % 2, '\0');
}

/// An animated cursor whose frames are cursor files, shown each in turn.
std::string MakeAnimatedCursor(const std::vector<std::string>& frames)
{
    const auto count = static_cast<DWORD>(frames.size());
    std::string header;
    for (const DWORD word : {DWORD{36}, count, count, DWORD{0}, DWORD{0}, DWORD{0}, DWORD{0}, DWORD{10}, DWORD{1}})
        Put(header, word);
    std::string list = "fram";
    for (const std::string& frame : frames)
        list += Chunk("icon", frame);
    return Chunk("RIFF", "ACON" + Chunk("anih", header) + Chunk("LIST", list));
}

/// A BMP of 4 by 4 white pixels.
std::string MakePicture()
{
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 'B' | 'M' << 8;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + 48;
    info.biSize = sizeof info;
    info.biWidth = info.biHeight = 4;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string bytes;
    Put(bytes, file);
    Put(bytes, info);
    return bytes + std::string(48, '\xFF');
}

/// The bytes of a stream from its start.
std::string ReadAll(IStream& stream)
{
    STATSTG status{};
    EXPECT_EQ(stream.Stat(&status, STATFLAG_NONAME), S_OK);
    std::string bytes(static_cast<std::size_t>(status.cbSize.QuadPart), '\0');
    EXPECT_EQ(stream.Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
    ULONG read = 0;
    EXPECT_EQ(stream.Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), S_OK);
    return bytes;
}

TComPtr<IStream> MakeStream(const std::string& bytes)
{
    TComPtr<IStream> stream;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), S_OK);
    EXPECT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr), S_OK);
    EXPECT_EQ(stream->Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
    return stream;
}

/// A host's saved state whose editor shows the skin of a file in place of the global one.
TComPtr<IStream> WithSkinFile(const std::string& state, const std::string& skinFile)
{
    // A version header, then the length of the text with its terminating zero, then the text.
    constexpr std::size_t lengthAt = 24;
    std::string text = state.substr(lengthAt + sizeof(DWORD));
    const std::size_t choice = text.find(R"(useDefault="1")");
    EXPECT_NE(choice, std::string::npos) << text;
    text.replace(choice, 14, R"(useDefault="0" skinFile=")" + skinFile + '"');
    std::string bytes = state.substr(0, lengthAt);
    Put(bytes, static_cast<DWORD>(text.size()));
    return MakeStream(bytes + text);
}

/// The editor of a user's skin, with the files that the user was handed beside it.
class UserSkinTest : public FactorySkinTest
{
protected:
    /// How many pixels of the page are of the colour.
    std::size_t Count(std::uint32_t color) const
    {
        const Pixels pixels = Capture();
        return static_cast<std::size_t>(std::ranges::count(pixels, color));
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "parvella-user-skin";
};

TEST_F(UserSkinTest, ATransparentWidgetInAWindowOfItsOwnShowsTheWidgetsBelowItWhereTheyAre)
{
    // Every widget has a window of its own. The empty text's window is transparent, and lies over the picture's away
    // from the corner of the page: it paints the page and the picture beneath itself, in that order.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "white.bmp", std::ios::binary) << MakePicture();
    const std::filesystem::path skin = folder / "windows.xml";
    std::ofstream(skin) << R"(<SKIN background_color="#20A040" width="320" height="200" light_mode="false">
        <LAYER_STACK h_position="40" v_position="30" width="60" height="60">
        <IMAGE image="white.bmp"/><TEXT value="" width="60" height="60"/></LAYER_STACK></SKIN>)";
    constexpr std::uint32_t pictureColor = 0xFFFFFF;

    plugin = CreateRegisteredFilter();
    ASSERT_TRUE(plugin);
    ASSERT_EQ(plugin.As<IPersistStream>()->Load(WithSkinFile(ReadAll(*SaveState()), skin.string()).Get()), S_OK);
    CMessageBoxWatch watch;
    ASSERT_NO_FATAL_FAILURE(ShowPage());
    const Pixels pixels = Capture();
    KeepPicture(frame, "transparent-window.png");
    const auto first = std::ranges::find(pixels, pictureColor) - pixels.begin();
    EXPECT_EQ(first % size.cx, 68);
    EXPECT_EQ(first / size.cx, 58);
    EXPECT_EQ(std::ranges::count(pixels, pictureColor), 4 * 4);
    EXPECT_EQ(watch.GetTexts().size(), 0u);
    ClosePage();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(UserSkinTest, ADamagedCursorIsRefusedAndThePageAndEveryLaterOneAreDrawn)
{
    std::filesystem::create_directories(folder);
    const auto write = [this](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    write("x.ani", MakeAnimatedCursor({MakeCursorFile(0xFFFFFFF0)}));
    // Each frame is sound, but the system would look for the second one a byte before the padding puts it.
    const std::string cursor = MakeCursorFile(22) + std::string(2, '\0');
    write("odd.ani", MakeAnimatedCursor({cursor + 'x', cursor}));
    write("good.ani", MakeAnimatedCursor({MakeCursorFile(22), MakeCursorFile(22)}));
    write("white.bmp", MakePicture());
    const std::string skin = write("damaged.xml", R"(<SKIN background_color="#20A040" width="320" height="200">
        <ROW><IMAGE image="white.bmp" cursor="x.ani"/><IMAGE image="white.bmp" cursor="odd.ani"/>
        <IMAGE image="white.bmp" cursor="good.ani"/></ROW></SKIN>)");
    constexpr std::uint32_t skinColor = 0x20A040;

    plugin = CreateRegisteredFilter();
    ASSERT_TRUE(plugin);
    const std::string factoryState = ReadAll(*SaveState());
    ASSERT_EQ(plugin.As<IPersistStream>()->Load(WithSkinFile(factoryState, skin).Get()), S_OK);
    CMessageBoxWatch watch;
    ASSERT_NO_FATAL_FAILURE(ShowPage());
    EXPECT_EQ(size.cx, 320);
    EXPECT_EQ(size.cy, 200);
    EXPECT_GT(Count(skinColor), 320u * 200 * 9 / 10) << "the damaged skin's page";
    const std::vector<std::wstring> boxes = watch.GetTexts();
    EXPECT_EQ(boxes.size(), 1u);
    const std::wstring warning = boxes.empty() ? L"" : boxes[0];
    EXPECT_NE(warning.find(L"'x.ani': could not load cursor"), std::wstring::npos);
    EXPECT_NE(warning.find(L"'odd.ani': could not load cursor"), std::wstring::npos);
    EXPECT_EQ(warning.find(L"good.ani"), std::wstring::npos);

    // The same instance shows its pages as it did before, the factory skin's among them.
    ClosePage();
    ASSERT_NO_FATAL_FAILURE(ShowPage());
    EXPECT_GT(Count(skinColor), 320u * 200 * 9 / 10) << "the damaged skin's page once more";
    ClosePage();
    ASSERT_EQ(plugin.As<IPersistStream>()->Load(MakeStream(factoryState).Get()), S_OK);
    ASSERT_NO_FATAL_FAILURE(ShowPage());
    EXPECT_GT(size.cx, 320);
    EXPECT_GT(Count(backgroundColor), static_cast<std::size_t>(size.cx * size.cy / 4)) << "the factory skin's page";
    EXPECT_EQ(watch.GetTexts().size(), 2u) << "the damaged skin's warning, once for each of its pages";
    ClosePage();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(UserSkinTest, ASkinChosenByAPathWithStepsOfDotsIsShownWithItsPictures)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "white.bmp", std::ios::binary) << MakePicture();
    std::ofstream(folder / "chosen.xml")
        << R"(<SKIN background_color="#20A040" width="320" height="200"><IMAGE image="white.bmp"/></SKIN>)";
    constexpr std::uint32_t skinColor = 0x20A040, pictureColor = 0xFFFFFF;

    plugin = CreateRegisteredFilter();
    ASSERT_TRUE(plugin);
    const std::string factoryState = ReadAll(*SaveState());
    // Where the user chose it: the steps are the user's, and the skin's own files are found beside it.
    for (const char* steps : {R"(\sub\..\)", R"(\.\)", "/other/../"})
    {
        const std::string path = folder.string() + steps + "chosen.xml";
        CMessageBoxWatch watch;
        ASSERT_EQ(plugin.As<IPersistStream>()->Load(WithSkinFile(factoryState, path).Get()), S_OK);
        ASSERT_NO_FATAL_FAILURE(ShowPage());
        EXPECT_GT(Count(skinColor), 320u * 200 * 9 / 10) << path;
        EXPECT_EQ(Count(pictureColor), 4u * 4) << path;
        EXPECT_EQ(watch.GetTexts().size(), 0u) << path;
        ClosePage();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Lines far longer than any window, eight of 120 000 letters in a skin of 960 KB, are measured by their ink at a cost
// set by their ends: the page opens about as soon as one of short lines. Drawing each line whole to measure it added
// 0.55 to 0.65 s to each open, with the heap checks of the tests or without them.
TEST_F(UserSkinTest, ASkinOfLongLinesOpensAboutAsSoonAsOneOfShortLines)
{
    std::filesystem::create_directories(folder);
    // Lines that no earlier skin held, so that nothing is known of them.
    const auto writeSkin = [&](const std::string& name, std::size_t letters, std::size_t round) {
        constexpr std::string_view words = "Time 10.00 ms, Gain x1.7 (Delay) 300 Hz; wWfj AVAV - ";
        std::string texts;
        for (std::size_t index = 0; index < 8; ++index)
        {
            std::string line(letters, ' ');
            for (std::size_t letter = 0; letter < letters; ++letter)
                line[letter] = words[(letter + 8 * round + index) % words.size()];
            texts += "<TEXT value=\"" + line + "\"/>";
        }
        std::ofstream(folder / name) << R"(<SKIN background_color="#20A040" text_color="#FFFFFF" width="320" )"
                                     << R"(height="200"><COLUMN>)" << texts << "</COLUMN></SKIN>";
        return (folder / name).string();
    };
    constexpr std::uint32_t skinColor = 0x20A040;

    plugin = CreateRegisteredFilter();
    ASSERT_TRUE(plugin);
    CMessageBoxWatch watch;
    const std::string state = ReadAll(*SaveState());
    // The quickest of three opens of each, alternated, after a first page that pays for what the system loads once:
    // a busy machine may slow any one of them by some hundred milliseconds.
    std::chrono::steady_clock::duration opened[2] = {std::chrono::hours(1), std::chrono::hours(1)};
    std::size_t round = 0;
    for (const bool longLines : {false, true, false, true, false, true, false})
    {
        SCOPED_TRACE(longLines);
        const std::string skin = writeSkin(std::to_string(round) + ".xml", longLines ? 120'000 : 20, round);
        ++round;
        ASSERT_EQ(plugin.As<IPersistStream>()->Load(WithSkinFile(state, skin).Get()), S_OK);
        ASSERT_NO_FATAL_FAILURE(ShowPage());
        opened[longLines] = std::min(opened[longLines], openTime);
        EXPECT_EQ(size.cx, 320);
        const std::size_t background = Count(skinColor);
        EXPECT_GT(background, 320u * 200 / 2) << "the skin's page";
        EXPECT_LT(background, 320u * 200) << "with its texts on it";
        ClosePage();
    }
    EXPECT_EQ(watch.GetTexts().size(), 0u);
    EXPECT_LT(opened[true] - opened[false], std::chrono::milliseconds(300));
    for (const bool longLines : {false, true})
        RecordProperty(
            longLines ? "long_ms" : "short_ms",
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(opened[longLines]).count()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

constexpr int sampleRateOfTrigger = 44100;

/// A square wave of +0.6 and -0.3 on the left and a sine of 0.8 on the right, both of 100 Hz, at 44.1 kHz: most spans
/// of time are then no whole number of samples, and only some are a whole number of periods.
std::vector<std::byte> MakeTriggerSignal()
{
    constexpr int rate = sampleRateOfTrigger, frames = 30 * rate;
    std::vector<std::int16_t> samples(2 * frames);
    for (int frame = 0; frame < frames; ++frame)
    {
        const double time = static_cast<double>(frame) / rate;
        samples[2 * frame] = static_cast<std::int16_t>((std::fmod(time * 100, 1) < 0.5 ? 0.6 : -0.3) * 32767);
        samples[2 * frame + 1] = static_cast<std::int16_t>(0.8 * 32767 * std::sin(2 * std::numbers::pi * 100 * time));
    }
    const auto bytes = std::as_bytes(std::span(samples));
    return {bytes.begin(), bytes.end()};
}

class FactorySkinTriggerTest : public FactorySkinTest
{
protected:
    FactorySkinTriggerTest() : FactorySkinTest(Host::MakeWaveFormat(2, sampleRateOfTrigger, 16), MakeTriggerSignal()) {}

    /// The rows of a column on which a channel's trace has a pixel.
    template <class Matches>
    std::vector<int> FindRowsIn(const Pixels& pixels, const RECT& screen, int x, Matches matches) const
    {
        std::vector<int> rows;
        for (int y = screen.top; y < screen.bottom; ++y)
            if (matches(At(pixels, x, y)))
                rows.push_back(y);
        return rows;
    }
};

TEST_F(FactorySkinTriggerTest, TheTriggeredViewEndsAtTheCrossingAtEverySpan)
{
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(triggerView));
    // A level of 0.1 on the scale from 0 to 1 on which a host sets every parameter, rising.
    ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(triggerValueParam, 0.55f), S_OK);
    ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(triggerDirectionParam, 0), S_OK);

    for (const double span : {1.0, 5.0, 10.0, 33.3, 56.0, 63.0, 71.0, 100.0, 300.0, 1000.0})
    {
        ASSERT_NO_FATAL_FAILURE(TypeTimeSpan(span));
        const Pixels pixels = Capture();
        const RECT screen = FindScreen(pixels);
        ASSERT_GT(screen.right - screen.left, 500) << "the screen of the waveforms";
        const int height = screen.bottom - screen.top;
        const auto row = [&](double value) { return screen.top + (1 - value) / 2 * (height - 1); };
        const int lastColumn = screen.right - 1;
        // Where a time before the right edge lies, in milliseconds.
        const auto column = [&](double before) {
            return lastColumn - before / span * (screen.right - screen.left - 1);
        };
        const std::string where = "at " + std::to_string(span) + " ms";

        // The sine's last sample before the crossing is at the right edge: at the level, or up to a sample's rise below
        // it. It comes from below.
        const double sampleRise = 0.8 * 2 * std::numbers::pi * 100 / sampleRateOfTrigger;
        const std::vector<int> sineAtEdge = FindRowsIn(pixels, screen, lastColumn, IsSecondChannel);
        EXPECT_TRUE(
            std::ranges::any_of(sineAtEdge, [&](int y) { return y >= row(0.1) - 1 && y <= row(0.1 - sampleRise) + 1; }))
            << where << ": the sine at the right edge";
        if (span <= 100)
        {
            const std::vector<int> sineBefore =
                FindRowsIn(pixels, screen, static_cast<int>(column(std::min(1.0, span / 2))), IsSecondChannel);
            EXPECT_TRUE(!sineBefore.empty() && sineBefore.front() > row(0.1) + 3) << where << ": a little earlier";
        }

        // The square wave is high for 221 samples of its 441, and the one at the right edge is its last low sample, so
        // it was high from 440 samples before the edge to 220 before it. At 5 ms the view holds 220.5 samples, and the
        // fall comes a fraction of a sample after the left edge.
        if (span >= 5)
        {
            const auto isHigh = [&](int x) {
                return std::ranges::any_of(FindRowsIn(pixels, screen, x, IsFirstChannel),
                                           [&](int y) { return std::abs(y - row(0.6)) <= 1; });
            };
            int fall = lastColumn;
            while (fall > screen.left && !isHigh(fall))
                --fall;
            int rise = fall;
            while (rise > screen.left && isHigh(rise - 1))
                --rise;
            const auto samplesBefore = [&](int count) { return column(count * 1000.0 / sampleRateOfTrigger); };
            // A smooth trace's edge columns are blends, with the other channel's trace at times beneath them, so an
            // edge is found within two columns here; the widget's own tests hold each sample to half a pixel.
            constexpr double edgeColumns = 2;
            if (span >= 10)
            {
                EXPECT_NEAR(rise, samplesBefore(440), edgeColumns)
                    << where << ": the rise a period before the crossing";
            }
            EXPECT_NEAR(fall, samplesBefore(220), edgeColumns) << where << ": the fall half a period before it";
        }
    }
}

/// One-sample clicks at full scale on the left, in silence, at uneven distances of 400 to 440 ms that the refreshes do
/// not divide, and a sine of 0.4 on the right that moves the picture at every refresh.
std::vector<std::byte> MakeClickSignal()
{
    constexpr int frames = 30 * sampleRate;
    std::vector<std::int16_t> samples(2 * frames);
    for (int frame = 0; frame < frames; ++frame)
    {
        const double time = static_cast<double>(frame) / sampleRate;
        samples[2 * frame + 1] = static_cast<std::int16_t>(0.4 * 32767 * std::sin(2 * std::numbers::pi * 97.1 * time));
    }
    for (int at = sampleRate / 2, gap = 0; at < frames; at += sampleRate * (400 + 10 * (gap++ % 5)) / 1000 + 7)
        samples[2 * static_cast<std::size_t>(at)] = 32767;
    const auto bytes = std::as_bytes(std::span(samples));
    return {bytes.begin(), bytes.end()};
}

class FactorySkinClickTest : public FactorySkinTest
{
protected:
    FactorySkinClickTest() : FactorySkinTest(Host::MakeWaveFormat(2, sampleRate, 16), MakeClickSignal()) {}
};

// The system's parser hands the filter 40 ms at a time, and the filter publishes at the end of each: between two
// refreshes the screen's end moves on by 40 or 80 ms, which a span of 100 ms covers with time to spare.
TEST_F(FactorySkinClickTest, AtASpanOf100msThePictureChanges20TimesASecondAndShowsEveryClick)
{
    ASSERT_NO_FATAL_FAILURE(PlayAndShow(flowView));
    ASSERT_NO_FATAL_FAILURE(TypeTimeSpan(100));
    const RECT screen = FindScreen(Capture());
    ASSERT_GT(screen.right - screen.left, 500) << "the screen of the waveforms";

    // Looks at the page again and again for a while, as a camera would, and notes when each click first shows. A
    // click stands out of the flat line of silence, and a picture holds at most one.
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds length{5};
    const Clock::time_point start = Clock::now();
    Pixels last;
    int looks = 0;
    int changes = 0;
    bool showedClick = true; // One on the first picture may have been played before the recording began.
    std::vector<Clock::time_point> clicksShown;
    while (Clock::now() - start < length)
    {
        PumpFor(std::chrono::milliseconds(1));
        Pixels picture = Capture();
        ++looks;
        if (picture == last)
            continue;
        ++changes;
        const auto [top, bottom] = FindRows(picture, screen, IsFirstChannel);
        const bool showsClick = bottom - top > 40;
        if (showsClick && !showedClick)
            clicksShown.push_back(Clock::now());
        showedClick = showsClick;
        last = std::move(picture);
    }

    const double seconds = std::chrono::duration<double>(length).count();
    ASSERT_GT(looks / seconds, 50) << "looks often enough to tell 20 pictures a second from more";
    EXPECT_NEAR(changes / seconds, 20, 3) << looks << " looks";
    // Each click shows within a refresh and a hand-over after it was played, so two clicks shown one after the other
    // lie well within two distances, 800 ms, of each other, unless one between them never reached the screen.
    EXPECT_GE(clicksShown.size(), 10u);
    long long widest = 0;
    for (std::size_t click = 1; click < clicksShown.size(); ++click)
    {
        const long long gap =
            std::chrono::duration_cast<std::chrono::milliseconds>(clicksShown[click] - clicksShown[click - 1]).count();
        EXPECT_LT(gap, 620) << "between clicks " << click << " and " << click + 1 << " of those shown";
        widest = std::max(widest, gap);
    }
    std::printf("The picture changed %.1f times a second (%d looks), and %zu clicks showed, at most %lld ms apart\n",
                changes / seconds, looks, clicksShown.size(), widest);
}

} // namespace
} // namespace SystemTesting
