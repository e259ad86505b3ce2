#pragma once

#include "dxplugin/base/com/Com.h"

#include <medparam.h>

#include <cstddef>
#include <cstdint>

// The interfaces between DirectX audio hosts and their plug-ins that the platform's headers do not declare.
//
// The identifiers are the hosts'. Argument types, the sizes of the records and the order of some methods are our own
// reading, tried only against our own test host: if a real host disagrees, this is the one file to correct.
//
// As in all of COM, the order of the methods is the contract, and there are no virtual destructors or virtual bases.
// Names are in the ANSI code page. `__uuidof` gives an interface's identifier.

namespace NuvrelExt::DXPlugin
{

/// Offered by some hosts on their media samples: says that a buffer stands for silence, whatever it holds.
struct ISampleSilenceFlag : IUnknown
{
    virtual BOOL STDMETHODCALLTYPE IsSilent() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSilent(BOOL silent) = 0;
};

/// A filter's factory presets, for the host's own preset menu.
struct IStaticFilterPreset : IUnknown
{
    STDMETHOD(GetPresetCount)(LONG* count) = 0;

    /// `size` counts characters, the terminator included.
    STDMETHOD(GetPresetName)(LONG index, wchar_t* buffer, LONG size) = 0;
    STDMETHOD(SelectPreset)(LONG index) = 0;
};

/// Reports the user's edits of media parameters, so that the host can record them as automation.
struct IMediaParamsUICallback : IUnknown
{
    STDMETHOD(ParamsBeginCapture)(const DWORD* indexes, DWORD count) = 0;
    STDMETHOD(ParamsChanged)(const DWORD* indexes, DWORD count, const MP_DATA* values) = 0;
    STDMETHOD(ParamsEndCapture)(const DWORD* indexes, DWORD count) = 0;
};

/// Through this the host gives a filter its callback, or null to take it back.
struct IMediaParamsSetUICallback : IUnknown
{
    STDMETHOD(SetUICallback)(IMediaParamsUICallback* callback) = 0;
};

/// A position in the host's song, in ticks.
using HostTicks = std::int32_t;

enum class ETimedEventType : std::int32_t
{
    ControlChange = 2,
};

enum class EHostTimeFormat : std::int32_t
{
    Samples = 2,
    Ticks = 3,
};

#pragma pack(push, 1)

/// A MIDI message of three bytes.
struct ShortMessage
{
    HostTicks time = 0;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint8_t spare = 0;
};

/// An event of the host's sequencer. Controller and value have a meaning for control changes only.
struct TimedEvent
{
    HostTicks time = 0;
    std::uint8_t port = 0;
    std::uint8_t channel = 0;
    ETimedEventType type{};
    std::uint8_t controller = 0;
    std::uint8_t value = 0;

    /// The host's record is longer by an unknown amount; it may read and write here.
    std::byte reserve[116] = {};
};

/// A time in one of the host's formats.
struct HostTime
{
    EHostTimeFormat format{};
    std::int64_t value = 0;

    /// As in TimedEvent.
    std::byte reserve[20] = {};
};

#pragma pack(pop)

static_assert(sizeof(ShortMessage) == 8);
static_assert(offsetof(TimedEvent, channel) == 5 && offsetof(TimedEvent, type) == 6);
static_assert(offsetof(TimedEvent, controller) == 10 && offsetof(TimedEvent, value) == 11);
static_assert(offsetof(HostTime, value) == 4);

/// MIDI messages that are due at once. It is only ever passed as an argument, and has no identifier.
struct IMfxDataQueue : IUnknown
{
    STDMETHOD(Add)(const ShortMessage& message) = 0;
    STDMETHOD(GetCount)(int* count) = 0;
    STDMETHOD(GetAt)(int index, ShortMessage* message) = 0;
};

/// Events that the host announces ahead of their time. It has no identifier either.
struct ITimedEventQueue : IUnknown
{
    STDMETHOD(Add)(const TimedEvent& event) = 0;
    STDMETHOD(GetCount)(int* count) = 0;
    STDMETHOD(GetAt)(int index, TimedEvent* event) = 0;
};

struct IMfxInputPort;

/// The host's end of a plug-in's MIDI output. Only the first method is known.
struct IHostOutputPort : IUnknown
{
    STDMETHOD(ReceiveEvent)(IMfxInputPort* sender, const TimedEvent& event) = 0;
};

/// The host's tempo map. Only the first two methods are known.
struct IHostTempoMap : IUnknown
{
    virtual std::int32_t STDMETHODCALLTYPE TicksToMilliseconds(HostTicks ticks) = 0;
    virtual HostTicks STDMETHODCALLTYPE MillisecondsToTicks(std::int32_t milliseconds) = 0;
};

/// Converts between the host's time formats, in place. Only the first method is known.
struct IHostTimeConverter : IUnknown
{
    STDMETHOD(Convert)(HostTime* time, EHostTimeFormat format) = 0;
};

/// The plug-in as a source of MIDI for the host.
struct IMfxInputPort : IUnknown
{
    STDMETHOD(SetOutputPort)(IHostOutputPort* port) = 0;

    /// Null and S_FALSE when there is none.
    STDMETHOD(GetOutputPort)(IHostOutputPort** port) = 0;
};

/// Names of patches, notes or controllers by number. Buffer sizes count the terminator.
struct IMfxNameList : IUnknown
{
    STDMETHOD(GetTitle)(char* buffer, int size) = 0;

    /// How many indexes there can be, named or not.
    STDMETHOD(GetIndexRange)(int* range) = 0;

    /// An index without a name gives an empty text.
    STDMETHOD(GetNameAt)(int index, char* buffer, int size) = 0;
};

/// A place in the walk through a name list. Only the list knows its meaning, except that 0 is no place.
using NameListPosition = ULONG_PTR;

/// Adds a walk through just the indexes that have a name.
struct IMfxNameList2 : IMfxNameList
{
    STDMETHOD(GetCount)(int* count) = 0;
    STDMETHOD(GetFirstPosition)(NameListPosition* position) = 0;

    /// Gives the entry at the position and moves on; S_FALSE at the end.
    STDMETHOD(GetNextName)(NameListPosition* position, int* index, char* buffer, int size) = 0;

    /// S_FALSE when the index has no name.
    STDMETHOD(FindName)(int index, char* buffer, int size) = 0;
};

/// Describes an instrument to the host. A bank or patch of -1 stands for any.
struct IMfxInstrument : IUnknown
{
    STDMETHOD(GetName)(char* buffer, int size) = 0;

    /// The caller frees the array with CoTaskMemFree.
    STDMETHOD(GetBankNumbers)(int** banks, int* count) = 0;
    STDMETHOD(BankPatchQuery)(int bank, int patch) = 0;
    STDMETHOD(BankPatchCheck)(int bank, int patch) = 0;
    STDMETHOD(GetPatchNames)(int bank, IMfxNameList** names) = 0;
    STDMETHOD(GetNoteNames)(int bank, int patch, IMfxNameList** names) = 0;
    STDMETHOD(GetControllerNames)(IMfxNameList** names) = 0;
    STDMETHOD(GetRPNNames)(IMfxNameList** names) = 0;
    STDMETHOD(GetNRPNNames)(IMfxNameList** names) = 0;
};

/// The plug-in as a receiver of MIDI that follows the host's transport.
struct IMfxSoftSynth : IUnknown
{
    /// The context is asked for IHostOutputPort, IHostTempoMap and IHostTimeConverter; it may refuse any of them.
    STDMETHOD(AttachHostContext)(IUnknown* context) = 0;
    STDMETHOD(DetachHostContext)() = 0;
    STDMETHOD(StartTransport)(HostTicks time) = 0;
    STDMETHOD(LoopTransport)(HostTicks restart, HostTicks stop) = 0;
    STDMETHOD(StopTransport)(HostTicks time) = 0;
    STDMETHOD(QueueTimedEvents)(HostTicks from, HostTicks thru, int channel, ITimedEventQueue* queue) = 0;
    STDMETHOD(ReceiveMIDI)(HostTicks time, IMfxDataQueue* queue) = 0;

    // The queries of IMfxInstrument, about the plug-in's instrument.
    STDMETHOD(GetBankNumbers)(int** banks, int* count) = 0;
    STDMETHOD(BankPatchQuery)(int bank, int patch) = 0;
    STDMETHOD(BankPatchCheck)(int bank, int patch) = 0;
    STDMETHOD(GetPatchNames)(int bank, IMfxNameList** names) = 0;
    STDMETHOD(GetNoteNames)(int bank, int patch, IMfxNameList** names) = 0;
    STDMETHOD(GetControllerNames)(IMfxNameList** names) = 0;
    STDMETHOD(GetRPNNames)(IMfxNameList** names) = 0;
    STDMETHOD(GetNRPNNames)(IMfxNameList** names) = 0;
};

} // namespace NuvrelExt::DXPlugin

// clang-format off
__CRT_UUID_DECL(NuvrelExt::DXPlugin::ISampleSilenceFlag,
                0x447DA113, 0x4AC8, 0x4833, 0x84, 0x9A, 0x2B, 0xA2, 0x85, 0xE1, 0xE5, 0x2B)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IStaticFilterPreset,
                0x36A22460, 0x0CC9, 0x11D0, 0x85, 0x74, 0x00, 0xA0, 0xC9, 0x05, 0x39, 0x12)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMediaParamsUICallback,
                0xB8E0480A, 0xE08D, 0x4A5D, 0x92, 0x28, 0x24, 0x80, 0x17, 0x03, 0x23, 0x68)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMediaParamsSetUICallback,
                0xF5011136, 0xC416, 0x48B9, 0x8C, 0x35, 0xE7, 0xC5, 0xF9, 0xAA, 0x6F, 0xDF)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IHostOutputPort,
                0xFA1B1A27, 0x8B1E, 0x4C4C, 0x9E, 0xAE, 0xF8, 0xC6, 0x0E, 0x05, 0x38, 0x1D)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IHostTempoMap,
                0xFF76F7C3, 0xF166, 0x11D1, 0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0D, 0xAF)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IHostTimeConverter,
                0xFF94ABA0, 0x4DF9, 0x4120, 0x94, 0x7D, 0x5E, 0x30, 0x3E, 0x49, 0xB8, 0x1F)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMfxInputPort,
                0x49C2EE08, 0x7DCA, 0x4DF3, 0x9A, 0x41, 0x35, 0xCF, 0xDB, 0x44, 0xF1, 0x2E)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMfxNameList,
                0x857F3281, 0x02A9, 0x11D2, 0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0B, 0x97)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMfxNameList2,
                0xBADA6CF9, 0x77A5, 0x4F48, 0xB6, 0xFA, 0x66, 0x15, 0x4E, 0x4B, 0x16, 0x3B)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMfxInstrument,
                0x2AC171DF, 0x81E3, 0x496C, 0xBA, 0x7A, 0x92, 0xEF, 0x10, 0xB4, 0x17, 0xD9)
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IMfxSoftSynth,
                0x5BBDF239, 0x3046, 0x4DAA, 0x8A, 0xDD, 0x3B, 0x93, 0x73, 0x54, 0x5B, 0x74)
// clang-format on

namespace NuvrelExt::DXPlugin
{

/// The time format of media parameters in units of 100 ns, which the platform's headers do not define.
inline constexpr GUID GUID_TIME_REFERENCE{0x93AD712B, 0xDAA0, 0x4FFE, {0xBC, 0x81, 0xB0, 0xCE, 0x50, 0x0F, 0xCD, 0xD9}};

} // namespace NuvrelExt::DXPlugin
