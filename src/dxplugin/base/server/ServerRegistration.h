#pragma once

#include "dxplugin/base/server/ClassFactory.h"

namespace NuvrelExt::DXPlugin
{

/// Registers the classes as in-process servers that live in this module (threading model "Both"), and those with
/// setup data as DirectShow filters; or removes all of that again. The thread need not have COM initialised.
///
/// Registering ends at the first failure. Removing goes through all the classes, takes a missing entry for no error
/// and returns the first failure.
HRESULT AMovieDllRegisterServer2(ClassTable classes, bool doRegister);

} // namespace NuvrelExt::DXPlugin
