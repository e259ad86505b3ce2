#pragma once

#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/filter/CreateDXPlug.h"
#include "dxplugin/filter/DXPlug.h"
#include "support/dxplugin/ComTest.h"
#include "support/dxplugin/TestSink.h"
#include "support/dxplugin/TestSource.h"
#include "support/plugin/PluginSandbox.h"
#include "support/plugin/StubEditor.h"
#include "support/plugin/TestInstance.h"

namespace NuvrelExt::DXPlugin::Testing
{

inline constexpr CLSID testFilterClass = {0x5A0C6E21, 0x7B3D, 0x4F19, {0x9C, 0x44, 0x1E, 0x8B, 0x02, 0xD7, 0x6A, 0x10}};
inline constexpr CLSID testPageClass = {0x5A0C6E21, 0x7B3D, 0x4F19, {0x9C, 0x44, 0x1E, 0x8B, 0x02, 0xD7, 0x6A, 0x11}};
inline const AMOVIESETUP_FILTER testSetup{.classId = &testFilterClass, .name = L"Test plug-in"};

/// A plug-in filter over a `CProbeFilter`, between a source that the test pushes and a sink that records, wired by
/// hand as a graph would wire them.
class PlugFixture : public ComTest
{
protected:
    using ProbeOptions = Nuvrel::Testing::ProbeOptions;

    /// A filter that watches its two channels, as the product's does.
    static constexpr ProbeOptions watcher{.inputs = 2, .outputs = 0, .tail = 5000};

    TComPtr<CDXPlug> MakePlug(ProbeOptions options = watcher)
    {
        HRESULT result = S_OK;
        std::unique_ptr<CUnknown> created =
            CreateDXPlug(nullptr, result, testSetup, testPageClass,
                         Nuvrel::Testing::MakeTestDefinition(std::move(options)), &sandbox.GetSettings());
        EXPECT_EQ(result, S_OK);
        return TComPtr<CDXPlug>::Adopt(static_cast<CDXPlug*>(created.release()));
    }

    /// Connects source, plug-in and sink with the format on both sides.
    HRESULT Connect(const WAVEFORMATEX& format, std::optional<WAVEFORMATEX> outputFormat = std::nullopt,
                    LONG bufferSize = CTestSource::defaultBufferSize)
    {
        source = MakeComObject<CTestSource>(format, bufferSize);
        const CMediaType inputType = MakeAudioType(format);
        const CMediaType outputType = MakeAudioType(outputFormat.value_or(format));
        HRESULT result = source->GetOutput().Connect(&plug->GetInputPin(), &inputType);
        if (SUCCEEDED(result))
            result = plug->GetOutputPin().Connect(&sink->GetInput(), &outputType);
        return result;
    }

    /// Starts all three, the sink first as a graph does.
    void Run()
    {
        ASSERT_HRESULT_SUCCEEDED(sink->Run(0));
        ASSERT_HRESULT_SUCCEEDED(plug->Run(0));
        ASSERT_HRESULT_SUCCEEDED(source->Run(0));
    }

    /// Breaks every connection, which holds references to the filters at both ends.
    void Disconnect()
    {
        for (IPin* pin :
             {source ? static_cast<IPin*>(&source->GetOutput()) : nullptr,
              plug ? static_cast<IPin*>(&plug->GetInputPin()) : nullptr,
              plug ? static_cast<IPin*>(&plug->GetOutputPin()) : nullptr, static_cast<IPin*>(&sink->GetInput())})
            if (pin)
                pin->Disconnect();
    }

    void Stop()
    {
        for (CBaseFilter* filter : {static_cast<CBaseFilter*>(source.Get()), static_cast<CBaseFilter*>(plug.Get()),
                                    static_cast<CBaseFilter*>(sink.Get())})
            if (filter)
                filter->Stop();
    }

    /// Pushes the bytes in blocks that fill the source's buffers, then ends the stream.
    void Play(const Bytes& audio, LONG blockSize = CTestSource::defaultBufferSize)
    {
        for (size_t first = 0; first < audio.size(); first += blockSize)
        {
            const size_t size = std::min<size_t>(blockSize, audio.size() - first);
            ASSERT_EQ(source->Push(std::span(audio).subspan(first, size)), S_OK);
        }
        ASSERT_EQ(source->GetOutput().DeliverEndOfStream(), S_OK);
    }

    ~PlugFixture() override
    {
        Stop();
        Disconnect();
    }

    Nuvrel::Testing::CPluginSandbox sandbox;
    TComPtr<CDXPlug> plug = MakePlug();
    TComPtr<CTestSource> source;
    TComPtr<CTestSink> sink = MakeComObject<CTestSink>();
};

} // namespace NuvrelExt::DXPlugin::Testing
