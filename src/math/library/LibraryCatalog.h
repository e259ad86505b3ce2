/*
 * Binds library functions to the identifiers of their function objects at compile time. Each entry
 * is a type of its own, selected by the function in its template argument, and a catalog inherits
 * from its entries, so a lookup merely names a base class. The functions of a catalog are deduced
 * from its initializer, which lets other templates take the list as a parameter pack and generate
 * one class per function. Function objects take their ClassId from a catalog, so a function must
 * be listed before its object can be instantiated.
 */
#pragma once

#include "math/library/FunctionsLibrary.h"

namespace Nuvrel::Math::FunctionsLibrary
{
/// The class identifier under which the object of one library function is stored.
template <auto Function>
struct TEntry
{
    // Only the pointer is kept, so the characters must outlive the entry; the string literals
    // below last as long as the program. Objects are stored under this text, so data saved with
    // one identifier no longer matches after it is changed.
    const char* classId;
};

/// A list of library functions with their class identifiers, searched at compile time.
template <auto... Functions>
class TCatalog : TEntry<Functions>...
{
public:
    // Copies each entry into its own base. Listing a function twice in one catalog does not
    // compile, because a class cannot have the same direct base twice. Separate catalogs may share
    // a function under different identifiers, as each holds its own entries.
    constexpr TCatalog(TEntry<Functions>... entries) : TEntry<Functions>(entries)... {}

    /// Does not compile for a function that is not listed.
    template <auto Function>
    constexpr const char* ClassIdOf() const
    {
        // The qualification picks the base: ClassIdOf<Sin>() on the unary catalog reads the member
        // of TEntry<Sin>. A plain classId would be ambiguous, since every entry brings a member of
        // that name.
        return TEntry<Function>::classId;
    }
};

/// Every function listed here exists as a `TFunction` and is registered with the runtime factory.
inline constexpr TCatalog UnaryCatalog{
    TEntry<Identity>{"{83A9F6B1-2360-44f2-9EA2-C0A75A47A554}"},
    TEntry<Negate>{"{69196412-EAD8-45aa-B0F6-BD128B2E5E8E}"},
    TEntry<Square>{"{F31A0DDB-1670-420a-AA0B-4AED41271DBC}"},
    TEntry<SquareRoot>{"{9BA5267D-D300-4315-8C25-BDF46423F139}"},
    TEntry<Exp>{"{40211AEA-B310-4254-BE94-B7E5B99CE707}"},
    TEntry<Log>{"{7367BBAB-A156-48b9-A512-4F1912C56839}"},
    TEntry<NormExp>{"{FB1F81BF-F8E7-40ba-8EBE-403988A2E994}"},
    TEntry<NormLog>{"{94E073D9-BACD-49be-B08C-A70980F5E84E}"},
    TEntry<NormExp1>{"{8D0E0F88-5C79-4f48-AD24-1C6BE1A8904B}"},
    TEntry<NormLog1>{"{10DF14BD-357A-4458-905B-369AD2FD8B21}"},
    TEntry<NormExp2>{"{47C095AC-4502-4b60-97D3-B3D3F3A7A87A}"},
    TEntry<NormLog2>{"{716AB1B3-FEA8-4dec-B3EA-99B1CCDF852D}"},
    TEntry<NormExp3>{"{F9CA1474-22AE-400b-AFC8-D9A077738A81}"},
    TEntry<NormLog3>{"{7F4CF089-3DF2-40e4-83F3-736603B40160}"},
    TEntry<TodB>{"{9C5BC273-DBD2-4900-B2C7-BAA8A4284487}"},
    TEntry<FromdB>{"{18C4A2D7-BD79-486a-B12E-B21F32FBBF0F}"},
    TEntry<Not>{"{F6D3F1CB-9FC7-414e-A0EF-A5D60928AC52}"},
    TEntry<Cos>{"{8D84EA0E-1D78-4169-96A2-A6C37A8ACD46}"},
    TEntry<Sin>{"{50F1B4E0-13CD-42b1-AD49-4D63F0CF2432}"},
    TEntry<Tan>{"{4E0F4888-B561-4e5a-9563-315B667D1E18}"},
    TEntry<Cosh>{"{83C7C189-D7BB-4b92-899F-892D82545E44}"},
    TEntry<Sinh>{"{07429AE8-D018-4df8-B2F3-C9534773818F}"},
    TEntry<Tanh>{"{37350F24-0D6A-43ac-BAF2-EC78838DA237}"},
    TEntry<Floor>{"{D40F8690-718C-4618-8C0F-0557C0DE4093}"},
    TEntry<Ceil>{"{BC7532AE-67AC-4498-9173-B49FBADBBCD8}"},
    TEntry<Round>{"{D5FB4F0A-614D-422e-877F-87FB9894ADCB}"},
    TEntry<Abs>{"{7D162F87-5903-4052-9DE6-1A40211A5812}"},
};

/// Every function listed here exists as a `TBinaryFunction` and is registered with the runtime factory.
inline constexpr TCatalog BinaryCatalog{
    TEntry<Average>{"{9038848C-7E52-4f6e-AE4A-ED90434DA85A}"},
    TEntry<Max>{"{B48E24EF-CB0D-4bc6-B55E-370474A89CE7}"},
    TEntry<Min>{"{95C6E20A-3D3C-4087-AE9E-33900A0BE55C}"},
    TEntry<Sum>{"{A5E6BA89-DBC5-4659-BCAB-6CAD11C0FDB3}"},
    TEntry<Difference>{"{B32E9916-D75D-4a9f-B240-C07B49A87E16}"},
    TEntry<Product>{"{6CD1764A-CCA1-4872-B522-E5D286388A08}"},
    TEntry<Power>{"{F9BD87B6-6B43-4678-BF35-84EB34DC47C2}"},
    TEntry<Division>{"{B5669294-5F80-4c67-B405-5D4B61363532}"},
    TEntry<Module>{"{5300A115-1DD0-4694-B21A-6D6E1232AF8A}"},
    TEntry<Distance>{"{9704DD1D-629D-45ea-AB62-D54657D47EC9}"},
    TEntry<Equality>{"{63B8D979-D152-438a-87B6-B48231AA2B6E}"},
    TEntry<NotEqual>{"{BA4B3571-18B4-41af-90BE-C43889CFB186}"},
    TEntry<LowerThan>{"{A8DC6D2E-36B4-4c13-859A-A79594E40ABA}"},
    TEntry<LowerThanEqual>{"{AEE0F237-8EEC-43fc-B440-EFA3DC05AA2E}"},
    TEntry<GreaterThan>{"{7C4EE5B2-03D0-4d5c-A040-35E565535C0A}"},
    TEntry<GreaterThanEqual>{"{1840E00F-B2A7-46e7-B48B-79ECC2E61AEA}"},
    TEntry<And>{"{CB069C1A-0CF5-46e2-B43F-E0DDDCDC739F}"},
    TEntry<Or>{"{31547569-62DE-4f2d-817B-E272ACD7E188}"},
    TEntry<X>{"{665E9CCB-3130-40d1-A010-CF45501EF826}"},
    TEntry<Y>{"{5B8476AC-CC3B-4cd5-9F3B-3AB71CE7E2D0}"},
};
} // namespace Nuvrel::Math::FunctionsLibrary
