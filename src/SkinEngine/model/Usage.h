#pragma once

namespace Nuvrel::AppEngine
{
/// Which names of an object a document mentions: a combination of the bits in `Usage`.
using UsageMask = int;

namespace Usage
{
inline constexpr UsageMask None = 0;
inline constexpr UsageMask Object = 1 << 0;  ///< The identifier itself.
inline constexpr UsageMask Info = 1 << 1;    ///< The descriptor of a parameter, or any axis of a curve or surface.
inline constexpr UsageMask Default = 1 << 2; ///< The parameter that stands for the default of a parameter.
inline constexpr UsageMask Min = 1 << 3;     ///< The same for its minimum.
inline constexpr UsageMask Max = 1 << 4;     ///< The same for its maximum.

/// What an object gets when no filter is asked.
inline constexpr UsageMask Unfiltered = Object | Info | Default;
} // namespace Usage

/// What follows the identifier of an object in the names of its companions.
namespace IdSuffix
{
inline constexpr const char* Info = ".info";
inline constexpr const char* XInfo = ".x_info";
inline constexpr const char* YInfo = ".y_info";
inline constexpr const char* ZInfo = ".z_info";
inline constexpr const char* Default = ".default";
inline constexpr const char* Min = ".min";
inline constexpr const char* Max = ".max";
} // namespace IdSuffix
} // namespace Nuvrel::AppEngine
