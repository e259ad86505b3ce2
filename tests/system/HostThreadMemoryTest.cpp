// The library called on a thread of the host that it has never met, when the host has no memory left: the storage
// that the library keeps for each thread must not be what ends the host.

#include "FailingHeap.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace SystemTesting
{
namespace
{

class HostThreadMemoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunRegistrationTool(), 0u);
        filter = CreateRegisteredFilter();
        ASSERT_TRUE(filter);
    }
    void TearDown() override
    {
        filter.Reset();
        RunRegistrationTool(true);
    }

    const Nuvrel::System::CComApartment apartment;
    TComPtr<IBaseFilter> filter;
};

TEST_F(HostThreadMemoryTest, AnEntryOnAThreadNewToTheLibraryAnswersWhenTheHeapIsSpent)
{
    CFailingHeap heap(GetModuleHandleW(GetLibraryPath().c_str()));
    ASSERT_TRUE(heap.IsHooked());
    const auto persist = TComPtr<IPersistStream>::Query(filter.Get());
    const auto media = TComPtr<IMediaParams>::Query(filter.Get());
    ASSERT_TRUE(persist && media);
    // A state of a megabyte, which the heap has not room for.
    std::vector<std::byte> large = SaveState(*filter);
    ASSERT_GE(large.size(), 28u);
    constexpr std::uint32_t largeLength = 1 << 20;
    large.resize(24);
    large.resize(24 + sizeof largeLength + largeLength, std::byte{' '});
    std::memcpy(large.data() + 24, &largeLength, sizeof largeLength);
    TComPtr<IStream> largeStream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, largeStream.Put()), S_OK);
    ASSERT_EQ(largeStream->Write(large.data(), static_cast<ULONG>(large.size()), nullptr), S_OK);

    const struct
    {
        const char* what;
        std::function<HRESULT()> call;
    } calls[] = {
        {"IPersistStream::GetSizeMax",
         [&] {
             ULARGE_INTEGER size{};
             return persist->GetSizeMax(&size);
         }},
        {"IPersistStream::Save", [&] { return SaveState(*filter).empty() ? E_FAIL : S_OK; }},
        {"IMediaParams::SetParam", [&] { return media->SetParam(1, 0.25f); }},
        {"IPersistStream::Load of a state larger than what is left",
         [&] {
             largeStream->Seek({}, STREAM_SEEK_SET, nullptr);
             return persist->Load(largeStream.Get());
         }},
        {"IBaseFilter::Pause", [&] { return filter->Pause(); }},
        {"IBaseFilter::Stop", [&] { return filter->Stop(); }},
    };
    // What a heap has left when a host is out of memory, which a body may spend before it first throws.
    for (const std::size_t left : {0, 512, 4 << 10, 16 << 10, 80 << 10, 256 << 10, 1 << 20, 4 << 20})
    {
        for (const auto& [what, call] : calls)
        {
            SCOPED_TRACE(testing::Message() << what << " with " << left << " bytes left");
            HRESULT result = E_UNEXPECTED;
            bool refused = false;
            std::thread([&] {
                heap.LeaveOnly(left);
                result = call();
                refused = heap.HasRefused();
                heap.Refill();
            }).join();
            EXPECT_NE(result, E_UNEXPECTED) << "The thread ended inside the library";
            EXPECT_TRUE(result == S_OK || result == S_FALSE || FAILED(result)) << std::hex << result;
            EXPECT_TRUE(!refused || FAILED(result)) << "A call that was refused memory reports it";
        }
    }
    ULARGE_INTEGER size{};
    EXPECT_EQ(persist->GetSizeMax(&size), S_OK) << "The library goes on once memory is back";
}

} // namespace
} // namespace SystemTesting
