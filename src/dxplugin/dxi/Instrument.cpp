/*
 * Answers a host's questions about banks, patches, notes and controllers from fixed data. The list
 * getters check their arguments, take the lock and give ShareList a slot, a title suffix and a
 * fill function. Patch lists have a slot per bank and note lists one per bank and patch, while the
 * controller, RPN and NRPN lists have a single slot each.
 */
#include "dxplugin/dxi/Instrument.h"

#include <utility>

namespace NuvrelExt::DXPlugin
{

namespace
{

bool IsBank(int bank)
{
    return bank >= CInstrument::AnyBankOrPatch && bank <= CInstrument::HighestBank;
}

/// Whether a host may ask for the lists of a bank into `names`: E_INVALIDARG, E_POINTER or S_OK.
HRESULT CheckBankRequest(int bank, IMfxNameList** names)
{
    // The bank is checked first: bank -2 with a null pointer gives E_INVALIDARG, not E_POINTER.
    if (!IsBank(bank))
        return E_INVALIDARG;
    return names ? S_OK : E_POINTER;
}

bool IsPatch(int patch)
{
    return patch >= CInstrument::AnyBankOrPatch && patch <= CInstrument::HighestPatch;
}

/// One key for a bank and a patch, either of which may be -1.
std::uint32_t BankAndPatch(int bank, int patch)
{
    // The patch is cut to 16 bits, as the sign bits of -1 would otherwise overwrite the bank. Bank
    // 2 with any patch gives 0x0002FFFF, and any bank with patch 5 gives 0xFFFF0005.
    return (static_cast<std::uint32_t>(bank) << 16) | (static_cast<std::uint32_t>(patch) & 0xFFFF);
}

void FillPatches(CStringMap& list)
{
    list.AddName(0, "Sine");
    list.AddName(1, "Square");
    list.AddName(2, "Saw-Tooth");
}

void FillControllers(CStringMap& list)
{
    constexpr int volume = 7;
    constexpr int pan = 10;
    list.AddName(volume, "Volume");
    list.AddName(pan, "Pan");
}

// For lists that a host can get but that name nothing: notes, RPNs and NRPNs.
void LeaveEmpty(CStringMap&) {}

} // namespace

CInstrument::CInstrument(std::string name) : name(std::move(name)) {}

STDMETHODIMP CInstrument::GetName(char* buffer, int size)
{
    return CatchAll([&] {
        // The sign is tested before the cast, which would turn a negative size into a huge one.
        // With the terminator, the name "Default" needs a size of 8.
        if (!buffer || size < 0 || static_cast<std::size_t>(size) < name.size() + 1)
            return E_POINTER;
        CopyCutText(name, buffer, size);
        return S_OK;
    });
}

STDMETHODIMP CInstrument::GetBankNumbers(int** banks, int* count)
{
    return CatchAll([&] {
        // The array passes to the caller, so it must come from the COM allocator.
        if (!banks || !count)
            return E_POINTER;
        *banks = static_cast<int*>(CoTaskMemAlloc(sizeof(int)));
        if (!*banks)
            return E_OUTOFMEMORY;
        **banks = 0;
        *count = 1;
        return S_OK;
    });
}

STDMETHODIMP CInstrument::BankPatchQuery(int bank, int patch)
{
    return CatchAll([&] { return IsBank(bank) && IsPatch(patch) ? S_FALSE : E_INVALIDARG; });
}

STDMETHODIMP CInstrument::BankPatchCheck(int bank, int patch)
{
    return CatchAll([&] { return IsBank(bank) && IsPatch(patch) ? S_OK : E_INVALIDARG; });
}

template <class Fill>
HRESULT CInstrument::ShareList(CListHolder& slot, const char* kind, int range, Fill fill, IMfxNameList** names)
{
    if (!slot)
    {
        try
        {
            CListHolder list(new CStringMap(name + kind, range));
            fill(*list);
            // The slot is set only when the list is complete. If making or filling it throws, the
            // slot stays empty and the next request tries again.
            slot = std::move(list);
        }
        catch (...)
        {
            return E_FAIL;
        }
    }
    *names = slot.Share();
    return S_OK;
}

STDMETHODIMP CInstrument::GetPatchNames(int bank, IMfxNameList** names)
{
    return CatchAll([&] {
        if (const HRESULT refused = CheckBankRequest(bank, names); refused != S_OK)
            return refused;

        // Needed before the map is touched, since operator[] inserts an empty slot for a bank that
        // is new. Bank -1 gets a slot of its own, apart from that of bank 0.
        const CAutoLock guard(lock);
        return ShareList(patchesByBank[bank], " Patches", CStringMap::ByteRange, FillPatches, names);
    });
}

STDMETHODIMP CInstrument::GetNoteNames(int bank, int patch, IMfxNameList** names)
{
    return CatchAll([&] {
        if (const HRESULT refused = CheckBankRequest(bank, names); refused != S_OK)
            return refused;

        const CAutoLock guard(lock);
        const HRESULT result = ShareList(notesByBankAndPatch[BankAndPatch(bank, patch)], " Notes",
                                         CStringMap::ByteRange, LeaveEmpty, names);
        // Only success is turned into S_FALSE; a failure of ShareList passes through unchanged.
        return result == S_OK ? S_FALSE : result;
    });
}

STDMETHODIMP CInstrument::GetControllerNames(IMfxNameList** names)
{
    return CatchAll([&] {
        if (!names)
            return E_POINTER;
        const CAutoLock guard(lock);
        return ShareList(controllers, " Controllers", CStringMap::ByteRange, FillControllers, names);
    });
}

STDMETHODIMP CInstrument::GetRPNNames(IMfxNameList** names)
{
    return CatchAll([&] {
        if (!names)
            return E_POINTER;
        const CAutoLock guard(lock);
        return ShareList(rpns, " RPNs", CStringMap::WordRange, LeaveEmpty, names);
    });
}

STDMETHODIMP CInstrument::GetNRPNNames(IMfxNameList** names)
{
    return CatchAll([&] {
        if (!names)
            return E_POINTER;
        const CAutoLock guard(lock);
        return ShareList(nrpns, " NRPNs", CStringMap::WordRange, LeaveEmpty, names);
    });
}

} // namespace NuvrelExt::DXPlugin
