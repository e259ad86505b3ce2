#pragma once

#include "dxplugin/base/com/Com.h"

#include <string>

// The little of the registry that registration needs. Key paths are relative to HKEY_CLASSES_ROOT.

namespace NuvrelExt::DXPlugin
{

/// The identifier as keys are named by it: in braces, with upper-case digits.
std::wstring ToRegistryText(REFGUID id);

/// Sets a text value, creating the key if need be. An empty name stands for the key's default value.
HRESULT WriteRegistryText(const std::wstring& key, const std::wstring& name, const std::wstring& text);

bool RegistryKeyExists(const std::wstring& key);

/// Deletes a key with all that is below it. It is no error if it was not there.
HRESULT DeleteRegistryKeyTree(const std::wstring& key);

/// Whether a registry call failed only because its key does not exist.
bool IsMissingKey(HRESULT result);

} // namespace NuvrelExt::DXPlugin
