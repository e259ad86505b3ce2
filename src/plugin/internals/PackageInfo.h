#pragma once

#include "foundation/text/CharString.h"

namespace Nuvrel::Audio::Plugin
{

/// Names the software package that a plug-in belongs to, and thereby the folder of its user's files:
/// documents\vendor\package\sub-folder. No text is null, and none ever changes.
class IPackageInfo
{
public:
    virtual ~IPackageInfo() = default;

    virtual const char* GetVendorName() const = 0;
    virtual const char* GetPackageName() const = 0;

    /// Empty for a plug-in that has its package to itself.
    virtual const char* GetPackageSubFolder() const = 0;
};

/// A package descriptor with its own copies of the texts.
class CPackageInfo final : public IPackageInfo
{
public:
    CPackageInfo(const char* vendorName, const char* packageName, const char* packageSubFolder)
        : vendor(vendorName), package(packageName), subFolder(packageSubFolder)
    {
    }

    const char* GetVendorName() const override { return vendor.GetCString(); }
    const char* GetPackageName() const override { return package.GetCString(); }
    const char* GetPackageSubFolder() const override { return subFolder.GetCString(); }

private:
    Core::CCharString vendor;
    Core::CCharString package;
    Core::CCharString subFolder;
};

} // namespace Nuvrel::Audio::Plugin
