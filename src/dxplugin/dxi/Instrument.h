#pragma once

#include "dxplugin/base/CritSec.h"
#include "dxplugin/dxi/StringMap.h"

#include <cstdint>
#include <map>
#include <string>

namespace NuvrelExt::DXPlugin
{

/// The one instrument of the plug-in, as a host lists it: a single bank 0 of three patches, and the controllers that
/// it names. It plays nothing; the host shows these names in its MIDI views.
///
/// Each list is made on its first request and then kept, so that a host that asks twice gets the same object. The
/// lists are made under the instrument's own lock, on whichever thread asks.
class CInstrument final : public TStandaloneObject<CInstrument, IMfxInstrument>
{
public:
    /// The banks and patches that hosts may ask for; -1 stands for any.
    static constexpr int AnyBankOrPatch = -1;
    static constexpr int HighestBank = 0x3FFF;
    static constexpr int HighestPatch = 127;

    explicit CInstrument(std::string name);

    /// Fails with E_POINTER, and writes nothing, unless the whole name fits.
    STDMETHODIMP GetName(char* buffer, int size) override;
    STDMETHODIMP GetBankNumbers(int** banks, int* count) override;

    /// S_FALSE for any bank and patch in range: the instrument says nothing about them.
    STDMETHODIMP BankPatchQuery(int bank, int patch) override;
    STDMETHODIMP BankPatchCheck(int bank, int patch) override;

    STDMETHODIMP GetPatchNames(int bank, IMfxNameList** names) override;

    /// The list is empty, which S_FALSE says.
    STDMETHODIMP GetNoteNames(int bank, int patch, IMfxNameList** names) override;
    STDMETHODIMP GetControllerNames(IMfxNameList** names) override;
    STDMETHODIMP GetRPNNames(IMfxNameList** names) override;
    STDMETHODIMP GetNRPNNames(IMfxNameList** names) override;

private:
    using CListHolder = TComPtr<CStringMap>;

    friend TStandaloneObject;
    ~CInstrument() = default;

    /// Makes the list in `slot` if it is not there yet, and hands out a reference. E_FAIL if it cannot be made.
    /// Under the lock, which guards the slots and the maps that hold them.
    template <class Fill>
    HRESULT ShareList(CListHolder& slot, const char* kind, int range, Fill fill, IMfxNameList** names);

    CCritSec lock;
    const std::string name;
    CListHolder controllers;
    CListHolder rpns;
    CListHolder nrpns;
    std::map<int, CListHolder> patchesByBank;
    std::map<std::uint32_t, CListHolder> notesByBankAndPatch;
};

} // namespace NuvrelExt::DXPlugin
