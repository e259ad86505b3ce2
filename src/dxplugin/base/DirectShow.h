#pragma once

/// The platform's DirectShow interfaces, identifiers and result codes.
///
/// <dshow.h> is avoided on purpose: it brings in dozens of macros with names such as SelectFont and IsMinimized.

#include "dxplugin/base/com/Com.h"

#include <mmsystem.h>

#include <control.h>
#include <evcode.h>
#include <mmreg.h>
#include <strmif.h>
#include <uuids.h>
#include <vfwmsgs.h>
