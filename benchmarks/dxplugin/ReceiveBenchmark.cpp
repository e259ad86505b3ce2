#include "dxplugin/base/filter/BaseInputPin.h"
#include "dxplugin/base/server/ClassFactory.h"
#include "product/ProductDefinition.h"
#include "support/BareLoop.h"
#include "support/dxplugin/TestFilter.h"
#include "support/dxplugin/TestSource.h"
#include "support/foundation/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <medparam.h>

#include <cstring>
#include <filesystem>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Nanoseconds = std::chrono::duration<double, std::nano>;

constexpr int sampleRate = 44100;
constexpr int blockSize = 512;
constexpr DWORD delayParam = 4;

/// The end of a graph that costs as little as an end can: it takes every sample and looks at none.
class CNullSink final : public CTestFilter
{
public:
    CNullSink() : CTestFilter({&input}) {}

    CBaseInputPin& GetInput() { return input; }

private:
    class CInputPin final : public CBaseInputPin
    {
    public:
        explicit CInputPin(CNullSink& sink) : CBaseInputPin(sink, L"Input") {}

        STDMETHODIMP Receive(IMediaSample*) override { return S_OK; }
        STDMETHODIMP EndOfStream() override { return S_OK; }

    private:
        HRESULT CheckMediaType(const CMediaType&) override { return S_OK; }
    };

    CInputPin input{*this};
};

/// A source and a sink with a filter between them, or none, running.
class CChain
{
public:
    explicit CChain(IBaseFilter* middle) : middle(middle)
    {
        const CMediaType type = MakeAudioType(format);
        IPin* first = middle ? FindPin(*middle, PINDIR_INPUT) : &sink->GetInput();
        source->GetOutput().Connect(first, &type);
        if (middle)
            FindPin(*middle, PINDIR_OUTPUT)->Connect(&sink->GetInput(), &type);
        sink->Run(0);
        if (middle)
            middle->Run(0);
        source->Run(0);
    }

    ~CChain()
    {
        sample.Reset();
        source->Stop();
        if (middle)
            middle->Stop();
        sink->Stop();
        source->GetOutput().Disconnect();
        sink->GetInput().Disconnect();
        if (middle)
        {
            FindPin(*middle, PINDIR_INPUT)->Disconnect();
            FindPin(*middle, PINDIR_OUTPUT)->Disconnect();
        }
    }

    /// One block, in the same sample every time: the system's allocator would cost more than all the rest.
    void Push(const float* interleaved)
    {
        if (!sample && FAILED(source->GetOutput().GetDeliveryBuffer(sample)))
            return;

        BYTE* data = nullptr;
        sample->GetPointer(&data);
        std::memcpy(data, interleaved, 2 * blockSize * sizeof(float));
        sample->SetActualDataLength(2 * blockSize * sizeof(float));
        source->GetOutput().Deliver(*sample);
    }

private:
    static IPin* FindPin(IBaseFilter& filter, PIN_DIRECTION direction)
    {
        TComPtr<IEnumPins> pins;
        filter.EnumPins(pins.Put());
        for (TComPtr<IPin> pin; pins->Next(1, pin.Put(), nullptr) == S_OK;)
        {
            PIN_DIRECTION actual;
            pin->QueryDirection(&actual);
            if (actual == direction)
                return pin.Get(); // The filter holds it as long as it lives.
        }
        return nullptr;
    }

    const WAVEFORMATEX format = MakeWaveFormat(2, sampleRate, 32);
    IBaseFilter* middle;
    const TComPtr<CTestSource> source = MakeComObject<CTestSource>(format, 2 * blockSize * sizeof(float));
    const TComPtr<CNullSink> sink = MakeComObject<CNullSink>();
    TComPtr<IMediaSample> sample;
};

/// The filter of the built library, made as a host makes it but without registration.
class CLibraryFilter
{
public:
    CLibraryFilter()
    {
        wchar_t program[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        library = LoadLibraryW((std::filesystem::path(program).parent_path() / PARVELLA_LIBRARY).c_str());
        const auto getClassObject = library ? reinterpret_cast<decltype(&DllGetClassObject)>(
                                                  reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")))
                                            : nullptr;
        TComPtr<IClassFactory> factory;
        if (getClassObject &&
            SUCCEEDED(getClassObject(PluginsFilters::FilterClassId, IID_IClassFactory, factory.PutVoid())))
            factory->CreateInstance(nullptr, IID_IBaseFilter, filter.PutVoid());
    }

    ~CLibraryFilter()
    {
        filter.Reset();
        if (library)
            FreeLibrary(library);
    }

    HMODULE library = nullptr;
    TComPtr<IBaseFilter> filter;
};

Nanoseconds TimePerFrame(Nuvrel::Testing::Signal& programme, CChain& chain)
{
    const auto frames = static_cast<int>(programme.size() / 2);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; frame += blockSize)
    {
        chain.Push(&programme[2 * frame]);
        benchmark::ClobberMemory();
    }
    return Nanoseconds(std::chrono::steady_clock::now() - start) / frames;
}

/// Stereo floats through the built library's filter, against the oscilloscope's bare loop. "ratio" is the time of the
/// filter, less that of a chain without it, over the bare loop's; the aim is at most 2.
void ReceiveThroughTheLibrary(benchmark::State& state)
{
    const CComApartment apartment;
    CLibraryFilter plugin;
    if (!plugin.filter)
    {
        state.SkipWithError("The built library cannot be loaded");
        return;
    }

    Nuvrel::Testing::Signal programme = Nuvrel::Testing::MakeProgramme(sampleRate, blockSize);
    Nuvrel::Testing::CBareChannel left(sampleRate);
    Nuvrel::Testing::CBareChannel right(sampleRate);
    Nanoseconds measured = Nanoseconds::max();
    Nanoseconds transport = Nanoseconds::max();
    Nanoseconds bare = Nanoseconds::max();
    {
        CChain through(plugin.filter.Get());
        CChain direct(nullptr);
        for (auto _ : state)
        {
            measured = std::min(measured, TimePerFrame(programme, through));
            transport = std::min(transport, TimePerFrame(programme, direct));

            const auto start = std::chrono::steady_clock::now();
            for (size_t frame = 0; frame < programme.size() / 2; frame += blockSize)
            {
                left.Process(&programme[2 * frame], blockSize, 2);
                right.Process(&programme[2 * frame + 1], blockSize, 2);
                benchmark::ClobberMemory();
            }
            bare = std::min(bare, Nanoseconds(std::chrono::steady_clock::now() - start) / (programme.size() / 2));
        }
    }
    state.counters["ns/frame"] = measured.count();
    state.counters["chain"] = transport.count();
    state.counters["bare"] = bare.count();
    state.counters["ratio"] = (measured - transport) / bare;
}
BENCHMARK(ReceiveThroughTheLibrary)->Iterations(20);

/// Allocations in a steady stream, with and without automation, counted in the same code linked into this program,
/// where the counter can see them. The aim is 0.
void ReceiveAllocations(benchmark::State& state)
{
    const CComApartment apartment;
    HRESULT result = S_OK;
    const auto filter =
        TComPtr<IBaseFilter>::Query(PluginsFilters::CreateFilterInstance(nullptr, result).release()->GetInner());
    filter->Release(); // The creator's reference; the query took another.
    if (state.range(0))
    {
        MP_ENVELOPE_SEGMENT sweep{
            .rtStart = 0, .rtEnd = 100'000'000, .valStart = 0, .valEnd = 1, .iCurve = MP_CURVE_SQUARE, .flags = 0};
        filter.As<IMediaParams>()->AddEnvelope(delayParam, 1, &sweep);
    }

    Nuvrel::Testing::Signal programme = Nuvrel::Testing::MakeProgramme(sampleRate, blockSize);
    const auto frames = static_cast<int>(programme.size() / 2);
    int allocations = 0;
    {
        CChain chain(filter.Get());
        for (int frame = 0; frame < frames; frame += blockSize)
            chain.Push(&programme[2 * frame]); // The first second may grow buffers.

        for (auto _ : state)
        {
            const Nuvrel::Testing::CAllocationCounter counter;
            for (int frame = 0; frame < frames; frame += blockSize)
                chain.Push(&programme[2 * frame]);
            allocations += counter.GetCount();
        }
    }
    state.counters["allocations/block"] =
        benchmark::Counter(allocations / (static_cast<double>(state.iterations()) * frames / blockSize));
}
BENCHMARK(ReceiveAllocations)->ArgName("automated")->Arg(0)->Arg(1)->Iterations(3);

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
