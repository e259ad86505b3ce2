// The library in a host that runs out of memory, and in one that sends more automation than any song needs.

#include "FailingHeap.h"
#include "HostileInput.h"
#include "MessageBoxWatch.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"

#include <gtest/gtest.h>
#include <medparam.h>
#include <ocidl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace SystemTesting
{
namespace
{

constexpr REFERENCE_TIME second = 10'000'000;
constexpr REFERENCE_TIME endOfTime = std::numeric_limits<REFERENCE_TIME>::max();

/// `count` linear segments of 10 ms each, one after the other from `start`.
std::vector<MP_ENVELOPE_SEGMENT> MakeSegments(int count, REFERENCE_TIME start = 0)
{
    std::vector<MP_ENVELOPE_SEGMENT> segments(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index)
    {
        MP_ENVELOPE_SEGMENT& segment = segments[static_cast<size_t>(index)];
        segment.rtStart = start + index * second / 100;
        segment.rtEnd = segment.rtStart + second / 100;
        segment.valStart = static_cast<float>(index % 100) / 100;
        segment.valEnd = static_cast<float>((index + 1) % 100) / 100;
        segment.iCurve = MP_CURVE_LINEAR;
    }
    return segments;
}

/// Counts the access violations of the process while it lives, whether or not anything handles them: the system's
/// callback dispatcher quietly stops one that a window procedure meets, which a host elsewhere would not survive.
class CFaultCount
{
public:
    CFaultCount() : handler(AddVectoredExceptionHandler(1, &Count)) {}
    CFaultCount(const CFaultCount&) = delete;
    CFaultCount& operator=(const CFaultCount&) = delete;
    ~CFaultCount() { RemoveVectoredExceptionHandler(handler); }

    int Get() const { return faults; }

private:
    static LONG CALLBACK Count(EXCEPTION_POINTERS* exception)
    {
        if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
            ++faults;
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline std::atomic<int> faults{0};
    void* const handler;
};

class ScarceMemoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunRegistrationTool(), 0u);
        filter = CreateRegisteredFilter();
        ASSERT_TRUE(filter);
        media = TComPtr<IMediaParams>::Query(filter.Get());
        ASSERT_TRUE(media);
    }
    void TearDown() override
    {
        media.Reset();
        filter.Reset();
        RunRegistrationTool(true);
    }

    HRESULT Add(DWORD index, const std::vector<MP_ENVELOPE_SEGMENT>& segments)
    {
        return media->AddEnvelope(index, static_cast<DWORD>(segments.size()),
                                  const_cast<MP_ENVELOPE_SEGMENT*>(segments.data()));
    }

    /// Opens the filter's page as a host does, asking for its information when `askInfo` and showing it in `parent`
    /// when there is one, and closes it again. The first failure is the answer.
    HRESULT ShowPage(HWND parent, bool askInfo = false) const
    {
        TComPtr<IPropertyPage> page;
        HRESULT result = page.Create(pageClass);
        if (FAILED(result))
            return result;
        IUnknown* const objects[] = {filter.Get()};
        result = page->SetObjects(1, const_cast<IUnknown**>(objects));
        if (SUCCEEDED(result) && askInfo)
        {
            PROPPAGEINFO info{};
            info.cb = sizeof info;
            result = page->GetPageInfo(&info);
            for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
                CoTaskMemFree(text);
        }
        if (SUCCEEDED(result) && parent)
        {
            const RECT area{0, 0, 400, 300};
            result = page->Activate(parent, &area, FALSE);
            if (SUCCEEDED(result))
                result = page->Deactivate();
        }
        page->SetObjects(0, nullptr);
        return result;
    }

    const Nuvrel::System::CComApartment apartment;
    TComPtr<IBaseFilter> filter;
    TComPtr<IMediaParams> media;
};

TEST_F(ScarceMemoryTest, AFlushNeedsNoMemoryAndEveryCallAnswersAFailureWhenTheHeapRunsDry)
{
    CFailingHeap heap(GetModuleHandleW(GetLibraryPath().c_str()));
    ASSERT_TRUE(heap.IsHooked());

    // Enough that a flush of half of them removes many at once.
    ASSERT_EQ(Add(1, MakeSegments(20'000)), S_OK);
    heap.RefuseAfter(0);
    const HRESULT flushed = media->FlushEnvelope(1, 100 * second, endOfTime);
    heap.Refill();
    EXPECT_EQ(flushed, S_OK);
    EXPECT_FALSE(heap.HasRefused()) << "A host that runs short of memory frees it by flushing";

    // Every entry that a host reaches, with each of its blocks refused in turn (the later ones of a long call more
    // sparsely) until it needs no more: each answers, and the plug-in goes on as before once memory is back. The skin's
    // load starts the XML reader each time, so that its start is refused as well.
    const auto persist = TComPtr<IPersistStream>::Query(filter.Get());
    const auto info = TComPtr<IMediaParamInfo>::Query(filter.Get());
    const auto pages = TComPtr<ISpecifyPropertyPages>::Query(filter.Get());
    const std::vector<std::byte> saved = SaveState(*filter);
    ASSERT_FALSE(saved.empty());
    const std::vector<MP_ENVELOPE_SEGMENT> segments = MakeSegments(1'000, 200 * second);

    // A host's frame for the page, never shown.
    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> frame(
        CreateWindowExW(0, L"STATIC", L"Frame", WS_OVERLAPPED, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr),
        &DestroyWindow);
    ASSERT_TRUE(frame);

    TComPtr<IPin> input;
    {
        TComPtr<IEnumPins> pins;
        ASSERT_EQ(filter->EnumPins(pins.Put()), S_OK);
        ASSERT_EQ(pins->Next(1, input.Put(), nullptr), S_OK);
    }
    const struct
    {
        const char* what;
        std::function<HRESULT()> call;
        int stride = 16; // Of the later blocks, about one in this many is refused.
    } calls[] = {
        {"IMediaParams::AddEnvelope", [&] { return Add(0xFFFFFFFF, segments); }},
        {"IMediaParams::FlushEnvelope", [&] { return media->FlushEnvelope(0xFFFFFFFF, 0, endOfTime); }},
        {"IMediaParams::SetParam", [&] { return media->SetParam(1, 0.25f); }},
        {"IMediaParamInfo::GetParamText",
         [&] {
             WCHAR* text = nullptr;
             const HRESULT result = info->GetParamText(2, &text);
             CoTaskMemFree(text);
             return result;
         }},
        {"IPersistStream::Save", [&] { return SaveState(*filter).empty() ? E_FAIL : S_OK; }},
        {"IPersistStream::Load", [&] { return LoadState(*filter, saved); }},
        {"IPersistStream::GetSizeMax",
         [&] {
             ULARGE_INTEGER size{};
             return persist->GetSizeMax(&size);
         }},
        {"IBaseFilter::QueryFilterInfo",
         [&] {
             FILTER_INFO filterInfo{};
             const HRESULT result = filter->QueryFilterInfo(&filterInfo);
             if (filterInfo.pGraph)
                 filterInfo.pGraph->Release();
             return result;
         }},
        {"IBaseFilter::EnumPins",
         [&] {
             TComPtr<IEnumPins> pins;
             return filter->EnumPins(pins.Put());
         }},
        {"IBaseFilter::Pause", [&] { return filter->Pause(); }},
        {"IBaseFilter::Stop", [&] { return filter->Stop(); }},
        {"IPin::QueryId",
         [&] {
             WCHAR* id = nullptr;
             const HRESULT result = input->QueryId(&id);
             CoTaskMemFree(id);
             return result;
         }},
        {"IPin::EnumMediaTypes",
         [&] {
             TComPtr<IEnumMediaTypes> types;
             return input->EnumMediaTypes(types.Put());
         }},
        {"ISpecifyPropertyPages::GetPages",
         [&] {
             CAUUID ids{};
             const HRESULT result = pages->GetPages(&ids);
             CoTaskMemFree(ids.pElems);
             return result;
         }},
        {"the property page", [&] { return ShowPage(nullptr); }},
        {"the property page's information, which loads the skin", [&] { return ShowPage(nullptr, true); }, 4},
        {"the property page in a window", [&] { return ShowPage(frame.get(), true); }, 4},
        {"creating a filter",
         [&] {
             TComPtr<IBaseFilter> another;
             return another.Create(filterClass);
         }},
    };
    // A skin that cannot be read is told of in a box, and a page that has no skin asks for one in a file dialog: the
    // one is answered and the other cancelled, so that neither holds the test.
    CMessageBoxWatch boxes;
    const CFaultCount faults;
    for (const auto& [what, call, stride] : calls)
    {
        int allowed = 0;
        for (bool refused = true; refused; allowed += 1 + allowed / stride)
        {
            SCOPED_TRACE(testing::Message() << what << " with block " << allowed << " refused");
            const int faultsBefore = faults.Get();
            heap.RefuseAfter(allowed);
            const HRESULT result = call();
            refused = heap.HasRefused();
            heap.Refill();
            EXPECT_TRUE(result == S_OK || result == S_FALSE || FAILED(result)) << std::hex << result;
            EXPECT_EQ(faults.Get(), faultsBefore) << "an access violation";
        }
        std::printf("%s: %d blocks refused in turn\n", what, allowed);
    }

    ASSERT_EQ(filter->Stop(), S_OK);
    ASSERT_EQ(calls[5].call(), S_OK) << "The state loads once memory is back";
    EXPECT_EQ(SaveState(*filter), saved);
    EXPECT_EQ(Add(1, segments), S_OK);
    EXPECT_EQ(media->FlushEnvelope(0xFFFFFFFF, 0, endOfTime), S_OK);
    const std::size_t met = boxes.GetTexts().size();
    std::printf("%zu boxes and file dialogs met\n", met);
    EXPECT_EQ(ShowPage(frame.get(), true), S_OK) << "The page opens once memory is back";
    const std::vector<std::wstring> texts = boxes.GetTexts();
    EXPECT_EQ(texts.size(), met) << "The page has its skin once memory is back, but for: " << texts.back();
}

TEST_F(ScarceMemoryTest, ALoadThatMemoryCutsShortKeepsEverySetting)
{
    const auto setAll = [&](float base) {
        for (DWORD index = 1; index < paramCount; ++index)
            ASSERT_EQ(media->SetParam(index, base + 0.1f * static_cast<float>(index)), S_OK);
    };
    setAll(0.05f);
    const std::vector<std::byte> loaded = SaveState(*filter);
    setAll(0.2f);
    const std::vector<std::byte> kept = SaveState(*filter);
    ASSERT_FALSE(loaded.empty());
    ASSERT_NE(loaded, kept);

    CFailingHeap heap(GetModuleHandleW(GetLibraryPath().c_str()));
    ASSERT_TRUE(heap.IsHooked());
    int allowed = 0;
    for (bool refused = true; refused; allowed += 1 + allowed / 16)
    {
        SCOPED_TRACE(testing::Message() << "block " << allowed << " refused");
        heap.RefuseAfter(allowed);
        const HRESULT result = LoadState(*filter, loaded);
        refused = heap.HasRefused();
        heap.Refill();
        if (result == S_OK)
            break;
        ASSERT_EQ(result, E_OUTOFMEMORY);
        ASSERT_EQ(SaveState(*filter), kept) << "A load that failed changed the settings";
    }
    std::printf("%d blocks refused in turn\n", allowed);
    EXPECT_EQ(SaveState(*filter), loaded) << "The state loads once memory is back";
}

TEST_F(ScarceMemoryTest, TheAutomationPendingForOneParameterHasACeiling)
{
    // Far more than the longest automation of a host: a segment every 10 ms for close to three hours.
    constexpr int ceiling = 1 << 20;
    constexpr int call = 1 << 16;
    for (int sent = 0; sent < ceiling; sent += call)
        ASSERT_EQ(Add(1, MakeSegments(call, sent * second / 100)), S_OK) << sent;

    const std::vector<MP_ENVELOPE_SEGMENT> one = MakeSegments(1, endOfTime / 2);
    EXPECT_EQ(Add(1, one), E_OUTOFMEMORY);
    EXPECT_EQ(Add(0xFFFFFFFF, one), E_OUTOFMEMORY) << "One parameter is full";
    EXPECT_EQ(Add(2, one), S_OK) << "The others are not";

    // A flush makes room, and what was refused took none.
    const auto timed = [](const char* what, auto call) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(call(), S_OK) << what;
        const auto took = std::chrono::steady_clock::now() - start;
        std::printf("%s of %d segments took %.0f ms\n", what, ceiling,
                    std::chrono::duration<double, std::milli>(took).count());
        EXPECT_LT(took, std::chrono::seconds(1)) << what << " holds up the host";
    };
    timed("flushing half", [&] { return media->FlushEnvelope(1, (ceiling / 2) * second / 100, endOfTime / 4); });
    EXPECT_EQ(Add(1, MakeSegments(ceiling / 2 - 10, endOfTime / 3)), S_OK);
    EXPECT_EQ(Add(1, MakeSegments(10, endOfTime / 3 + 1)), S_OK) << "Full to the last segment";
    EXPECT_EQ(Add(1, one), E_OUTOFMEMORY);

    timed("flushing all", [&] { return media->FlushEnvelope(1, 0, endOfTime); });
    EXPECT_EQ(Add(1, MakeSegments(call)), S_OK);
}

} // namespace
} // namespace SystemTesting
