#pragma once

#include "dxplugin/base/server/ClassFactory.h"

namespace NuvrelExt::DXPlugin
{

/// The library's own COM classes: the filter first, then its property page. The product defines it.
ClassTable GetClassTable();

/// Registers the classes as in-process servers and their filters with the filter mapper, and lists each filter
/// where DirectX audio hosts look for effects ("DXPlugins") and for soft synths ("MfxSoftSynths").
///
/// The server registration decides the outcome at once; the rest goes on past a failure, which it then reports.
HRESULT RegisterServer(ClassTable classes);

/// Undoes all of that. Entries that are missing are no failure.
HRESULT UnregisterServer(ClassTable classes);

/// Whether every filter among the classes is listed as a soft synth, which lets it offer the soft-synth interfaces.
/// Read anew on every call, so that an installer may take the listing away.
bool IsRegisteredAsSoftSynth(ClassTable classes);

} // namespace NuvrelExt::DXPlugin
