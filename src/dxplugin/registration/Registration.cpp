#include "dxplugin/registration/Registration.h"

#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/base/server/Registry.h"
#include "dxplugin/base/server/ServerRegistration.h"

#include <array>
#include <string>

namespace NuvrelExt::DXPlugin
{
namespace
{

const std::wstring effectsKey = L"DXPlugins\\";
const std::wstring softSynthsKey = L"MfxSoftSynths\\";

/// The listings that a host reads, one under each of the two keys.
const std::array hostKeys = {&effectsKey, &softSynthsKey};

std::wstring KeyOf(const std::wstring& prefix, const CFactoryTemplate& entry)
{
    return prefix + ToRegistryText(*entry.classId);
}

HRESULT WriteListing(const std::wstring& key, const CFactoryTemplate& entry)
{
    HRESULT result = WriteRegistryText(key, L"Description", entry.name);
    KeepFirstFailure(result, WriteRegistryText(key, L"HelpFilePath", L""));
    KeepFirstFailure(result, WriteRegistryText(key, L"HelpFileTopic", L""));
    return result;
}

/// Has a new instance of the class enter itself with the filter mapper, or leave it.
void RunSetup(const CFactoryTemplate& entry, HRESULT (STDMETHODCALLTYPE IAMovieSetup::*step)())
{
    if (!entry.create)
        return;

    TComPtr<IAMovieSetup> setup;
    if (SUCCEEDED(CoCreateInstance(*entry.classId, nullptr, CLSCTX_INPROC_SERVER, IID_IAMovieSetup, setup.PutVoid())))
        (setup.Get()->*step)();
}

/// The server registration first, whose failure ends the work; then, for each class, its filter setup and `listings`.
/// Those go on past a failure, and report the first.
template <class Listings>
HRESULT UpdateServer(ClassTable classes, bool doRegister, HRESULT (STDMETHODCALLTYPE IAMovieSetup::*setupStep)(),
                     Listings listings)
{
    const CComApartment apartment;
    if (const HRESULT result = AMovieDllRegisterServer2(classes, doRegister); FAILED(result))
        return result;

    return CatchAll([&] {
        HRESULT result = S_OK;
        for (const CFactoryTemplate& entry : classes)
        {
            // Only filters are listed for hosts; but a class that was one once is taken off the lists all the same.
            if (!entry.setup && doRegister)
                continue;

            RunSetup(entry, setupStep);
            KeepFirstFailure(result, listings(entry));
        }
        return result;
    });
}

} // namespace

HRESULT RegisterServer(ClassTable classes)
{
    return UpdateServer(classes, true, &IAMovieSetup::Register, [](const CFactoryTemplate& entry) {
        HRESULT result = S_OK;
        for (const std::wstring* prefix : hostKeys)
            KeepFirstFailure(result, WriteListing(KeyOf(*prefix, entry), entry));
        return result;
    });
}

HRESULT UnregisterServer(ClassTable classes)
{
    return UpdateServer(classes, false, &IAMovieSetup::Unregister, [](const CFactoryTemplate& entry) {
        HRESULT result = S_OK;
        for (const std::wstring* prefix : hostKeys)
            KeepFirstFailure(result, DeleteRegistryKeyTree(KeyOf(*prefix, entry)));
        return result;
    });
}

bool IsRegisteredAsSoftSynth(ClassTable classes)
{
    for (const CFactoryTemplate& entry : classes)
    {
        if (entry.setup && !RegistryKeyExists(KeyOf(softSynthsKey, entry)))
            return false;
    }
    return true;
}

} // namespace NuvrelExt::DXPlugin
