/*
 * Runs a small COM server inside the test program and checks creation, aggregation, unloading and
 * registration. The class table feeds both halves: GetFactory looks up a class in it and calls its
 * creation function, while AMovieDllRegisterServer2 writes the same entries to the registry and
 * the filter mapper. Its three creation functions succeed, report an error and throw. Tests that
 * register must also unregister, since those entries outlive the process.
 */
#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/base/server/Registry.h"
#include "dxplugin/base/server/ServerRegistration.h"
#include "support/dxplugin/ComTest.h"
#include "support/dxplugin/PassThroughFilter.h"

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

constexpr CLSID filterClass = {0x6F1D3A52, 0x90B4, 0x4C7E, {0x8A, 0x21, 0x5D, 0x0C, 0x77, 0xE3, 0x19, 0x01}};
constexpr CLSID failingClass = {0x6F1D3A52, 0x90B4, 0x4C7E, {0x8A, 0x21, 0x5D, 0x0C, 0x77, 0xE3, 0x19, 0x02}};
constexpr CLSID throwingClass = {0x6F1D3A52, 0x90B4, 0x4C7E, {0x8A, 0x21, 0x5D, 0x0C, 0x77, 0xE3, 0x19, 0x03}};

/// A major type that no other filter of the system is registered for.
constexpr GUID rareType = {0x6F1D3A52, 0x90B4, 0x4C7E, {0x8A, 0x21, 0x5D, 0x0C, 0x77, 0xE3, 0x19, 0xFF}};

// GUID_NULL as the subtype stands for any subtype.
const REGPINTYPES pinTypes[] = {{&rareType, &GUID_NULL}};
const AMOVIESETUP_PIN pins[] = {{.name = L"Input", .mediaTypes = pinTypes},
                                {.name = L"Output", .output = true, .mediaTypes = pinTypes}};
const AMOVIESETUP_FILTER filterSetup{.classId = &filterClass, .name = L"Test filter", .pins = pins};

// Supplies the setup data that Register needs to list a filter. The plain base filter has none and
// gets S_FALSE from the same call.
class CListedFilter final : public CPassThroughFilter
{
    using CPassThroughFilter::CPassThroughFilter;
    const AMOVIESETUP_FILTER* GetSetupData() override { return &filterSetup; }
};

std::unique_ptr<CUnknown> CreateFilter(IUnknown* outer, HRESULT&)
{
    return std::make_unique<CListedFilter>(outer);
}

// Reports an error and still returns an object, so the factory has to look at the result as well
// as the pointer and destroy what it was given.
std::unique_ptr<CUnknown> CreateAndFail(IUnknown* outer, HRESULT& result)
{
    result = E_ACCESSDENIED;
    return std::make_unique<CUnknown>(outer);
}

// A C++ exception must not cross a COM call, so the factory has to turn this one into
// E_OUTOFMEMORY.
std::unique_ptr<CUnknown> Throw(IUnknown*, HRESULT&)
{
    throw std::bad_alloc();
}

// Only the first entry has setup data. The other two are registered as COM classes but have
// nothing to list in the filter mapper.
const CFactoryTemplate classes[] = {{L"Test filter", &filterClass, CreateFilter, &filterSetup},
                                    {L"Failing", &failingClass, CreateAndFail},
                                    {L"Throwing", &throwingClass, Throw}};

TComPtr<IClassFactory> GetFactory(REFCLSID classId)
{
    TComPtr<IClassFactory> factory;
    EXPECT_EQ(GetClassObject(classes, classId, IID_IClassFactory, factory.PutVoid()), S_OK);
    return factory;
}

// A null name reads the key's default value. The buffer starts zeroed, so a missing key or value
// comes back as an empty string.
std::wstring ReadRegistryText(const std::wstring& key, const wchar_t* name)
{
    wchar_t text[MAX_PATH] = {};
    DWORD size = sizeof text;
    // RegGetValueW takes the size in bytes, not characters, hence sizeof.
    RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
}

bool MapperFindsFilter(DWORD leastMerit = MERIT_DO_NOT_USE)
{
    const GUID types[] = {rareType, GUID_NULL};
    TComPtr<IFilterMapper2> mapper;
    TComPtr<IEnumMoniker> matches;
    TComPtr<IMoniker> match;
    mapper.Create(CLSID_FilterMapper2);
    // The count of 1 means one pair of major type and subtype, so it covers both GUIDs in the
    // array. The same pair is asked of the input and the output pin.
    mapper->EnumMatchingFilters(matches.Put(), 0, TRUE, leastMerit, TRUE, 1, types, nullptr, nullptr, FALSE, TRUE, 1,
                                types, nullptr, nullptr);
    return matches && matches->Next(1, match.Put(), nullptr) == S_OK;
}

using ComServerTest = ComTest;

TEST_F(ComServerTest, ObjectsAndLocksKeepTheLibraryLoaded)
{
    TComPtr<IBaseFilter> filter;
    // The factory is a temporary that is gone at the end of the statement, so afterwards the
    // filter alone keeps the library in use.
    ASSERT_EQ(GetFactory(filterClass)->CreateInstance(nullptr, IID_IBaseFilter, filter.PutVoid()), S_OK);
    EXPECT_EQ(ModuleUse::CanUnloadNow(), S_FALSE);
    filter.Reset();
    EXPECT_EQ(ModuleUse::CanUnloadNow(), S_OK);

    // An unlock without a lock is refused, which keeps the lock count from falling below zero. The
    // last call of the test pairs with the one real lock.
    EXPECT_EQ(GetFactory(filterClass)->LockServer(FALSE), E_UNEXPECTED);
    EXPECT_EQ(GetFactory(filterClass)->LockServer(TRUE), S_OK);
    EXPECT_EQ(ModuleUse::CanUnloadNow(), S_FALSE);
    EXPECT_EQ(GetFactory(filterClass)->LockServer(FALSE), S_OK);
}

TEST_F(ComServerTest, FailedCreationGivesTheReasonAndLeavesNothing)
{
    CUnknown outer;
    TComPtr<IUnknown> object;
    EXPECT_EQ(GetClassObject(classes, rareType, IID_IClassFactory, object.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(GetClassObject(classes, filterClass, IID_IPin, object.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(GetClassObject(classes, filterClass, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_EQ(GetFactory(filterClass)->CreateInstance(nullptr, IID_IPin, object.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(GetFactory(filterClass)->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    // An outer object may ask only for IUnknown at creation, because that is the one interface
    // through which it can own the inner object. Any other request is refused.
    EXPECT_EQ(GetFactory(filterClass)->CreateInstance(outer.GetInner(), IID_IBaseFilter, object.PutVoid()),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(GetFactory(failingClass)->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()), E_ACCESSDENIED);
    EXPECT_EQ(GetFactory(throwingClass)->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()), E_OUTOFMEMORY);
    EXPECT_FALSE(object);
}

TEST_F(ComServerTest, AggregatedFilterAndItsPinsCountOnTheOuterObject)
{
    // Declared first so that it is destroyed last, after the filter and the pin have given back
    // their references to it.
    CUnknown outer;
    TComPtr<IUnknown> inner;
    ASSERT_EQ(GetFactory(filterClass)->CreateInstance(outer.GetInner(), IID_IUnknown, inner.PutVoid()), S_OK);

    const auto filter = inner.As<IBaseFilter>();
    TComPtr<IPin> pin;
    ASSERT_EQ(filter->FindPin(L"Input", pin.Put()), S_OK);
    EXPECT_EQ(filter.As<IUnknown>().Get(), outer.GetInner());
    // The inner object's own IUnknown is the exception: it does not lead to the outer object and
    // adds nothing to its count.
    EXPECT_EQ(inner.As<IUnknown>().Get(), inner.Get());

    // The pair changes nothing and serves to read the count: 3 goes up to 4, and the release
    // returns the 3 that remain.
    outer.NonDelegatingAddRef();
    EXPECT_EQ(outer.NonDelegatingRelease(), 3u); // Its own, the filter's and the pin's.
}

TEST_F(ComServerTest, RegistrationNamesTheServerAndListsTheFilterUntilItIsUndone)
{
    // Spelled out by hand, so that the text form of a class ID is checked against something other
    // than ToRegistryText.
    const std::wstring classKey = L"CLSID\\{6F1D3A52-90B4-4C7E-8A21-5D0C77E31901}";
    const std::wstring otherKey = L"CLSID\\" + ToRegistryText(failingClass);

    ASSERT_EQ(AMovieDllRegisterServer2(classes, true), S_OK);
    EXPECT_EQ(ReadRegistryText(classKey, nullptr), L"Test filter");
    EXPECT_EQ(ReadRegistryText(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Both");
    // The server is linked into the test program, so its module path is that of the executable.
    EXPECT_TRUE(ReadRegistryText(classKey + L"\\InprocServer32", nullptr).ends_with(L"\\dxplugin_tests.exe"));
    EXPECT_TRUE(RegistryKeyExists(otherKey));
    EXPECT_TRUE(MapperFindsFilter());
    // The setup data names no merit, and the filter is then listed below MERIT_UNLIKELY. A search
    // from that merit upwards must miss it.
    EXPECT_FALSE(MapperFindsFilter(MERIT_UNLIKELY));

    EXPECT_EQ(AMovieDllRegisterServer2(classes, false), S_OK);
    EXPECT_FALSE(RegistryKeyExists(classKey) || RegistryKeyExists(otherKey) || MapperFindsFilter());
    // Unregistering again finds nothing to remove and still succeeds.
    EXPECT_EQ(AMovieDllRegisterServer2(classes, false), S_OK);
}

TEST_F(ComServerTest, FilterWithSetupDataListsItself)
{
    const auto setup = MakeComObject<CListedFilter>().As<IAMovieSetup>();
    EXPECT_EQ(setup->Register(), S_OK);
    EXPECT_TRUE(MapperFindsFilter());
    EXPECT_EQ(setup->Unregister(), S_OK);
    EXPECT_FALSE(MapperFindsFilter());
    EXPECT_EQ(MakeComObject<CPassThroughFilter>()->Register(), S_FALSE);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
