#pragma once

#include "math/tables/LookupTable.h"

/// The class identifiers of the table functions. A function exists only over the tables that have one here.
namespace Nuvrel::Math::TableClassIds
{
template <class Table>
inline constexpr const char* Plain = nullptr;
template <>
inline constexpr const char* Plain<Core::TNearestTable<float>> = "{231C870E-FE12-41c6-8C0D-922CA68AD4F4}";
template <>
inline constexpr const char* Plain<Core::TLinearTable<float>> = "{1AB22102-22F5-45b9-BDAF-54B85C61968F}";
template <>
inline constexpr const char* Plain<Core::TSplineTable<float>> = "{CBE364D9-829B-4dd4-91B0-69DE39D28923}";
template <>
inline constexpr const char* Plain<Core::TNearestTable<double>> = "{D568469B-FBD0-41d4-AAF7-B66CA0F5B62A}";
template <>
inline constexpr const char* Plain<Core::TLinearTable<double>> = "{0DC93898-2AE9-4dea-B435-A1E7D2862B8E}";
template <>
inline constexpr const char* Plain<Core::TSplineTable<double>> = "{629B2D7F-DC01-4b8f-807A-404F3C396155}";

template <class Table>
inline constexpr const char* Circular = nullptr;
template <>
inline constexpr const char* Circular<Core::TSplineTable<float>> = "{AAC13163-0B6E-4a60-A1BE-257878A0B336}";
template <>
inline constexpr const char* Circular<Core::TSplineTable<double>> = "{F659F5AF-E3E2-455d-82B7-F07A47473B31}";

template <class Table>
inline constexpr const char* DeprecatedCircular = nullptr;
template <>
inline constexpr const char* DeprecatedCircular<Core::TSplineTable<float>> = "{C2D27847-1FD3-461e-9E92-922EAE3D07E2}";
} // namespace Nuvrel::Math::TableClassIds
