#pragma once

#include "dxplugin/base/filter/BaseInputPin.h"
#include "dxplugin/base/filter/BaseOutputPin.h"
#include "dxplugin/base/filter/SeekingPassThrough.h"
#include "support/dxplugin/TestFilter.h"

namespace NuvrelExt::DXPlugin::Testing
{

/// The least transform filter that can stand on the base layer. It takes stereo audio and hands each sample on,
/// holding the filter lock meanwhile, which is the hardest case for the base layer.
class CPassThroughFilter : public CTestFilter
{
public:
    explicit CPassThroughFilter(IUnknown* outer = nullptr, REFCLSID classId = CLSID_NULL)
        : CTestFilter({&input, &output}, outer, classId)
    {
    }

    CBaseInputPin& GetInput() { return input; }
    CBaseOutputPin& GetOutput() { return output; }

protected:
    /// Called on the streaming thread with each sample that is let in.
    virtual void Observe(IMediaSample&) {}

private:
    class CInputPin final : public CBaseInputPin
    {
    public:
        explicit CInputPin(CPassThroughFilter& owner) : CBaseInputPin(owner, L"Input"), owner(owner) {}

        STDMETHODIMP Receive(IMediaSample* sample) override;
        STDMETHODIMP EndOfStream() override;
        STDMETHODIMP BeginFlush() override;
        STDMETHODIMP EndFlush() override;
        STDMETHODIMP NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override;

    private:
        HRESULT CheckMediaType(const CMediaType& type) override;

        CPassThroughFilter& owner;
    };

    class COutputPin final : public CBaseOutputPin
    {
    public:
        COutputPin(CBaseFilter& filter, CBaseInputPin& input) : CBaseOutputPin(filter, L"Output"), input(input) {}

        HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    private:
        HRESULT CheckMediaType(const CMediaType& type) override;
        HRESULT GetMediaType(int position, CMediaType& type) override;
        HRESULT DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties) override;

        CBaseInputPin& input;
        CSeekingPassThrough seeking{*this, input};
    };

    CInputPin input{*this};
    COutputPin output{*this, input};
};

} // namespace NuvrelExt::DXPlugin::Testing
