#pragma once

/// \file
/// The words of the MODEL section. They are the file format: none of them may change.

namespace Nuvrel::AppEngine::ModelVocabulary
{
inline constexpr const char* LanguageVersion = "1.9.1";

/// Stands between the identifiers of a list, and between the texts of an enumeration.
inline constexpr char ListSeparator = ';';

namespace Element
{
inline constexpr const char* Model = "MODEL";
inline constexpr const char* Param = "PARAM";
inline constexpr const char* ParamAnimator = "PARAM_ANIMATOR";
inline constexpr const char* Curve = "CURVE";
inline constexpr const char* String = "STRING";
inline constexpr const char* FormulaCurve = "FORMULA_CURVE";
inline constexpr const char* CurveFromParamOverTime = "CURVE_FROM_PARAM_OVER_TIME";
inline constexpr const char* FormulaParam = "FORMULA_PARAM";
inline constexpr const char* FormulaSurface = "FORMULA_SURFACE";
inline constexpr const char* SurfaceFromCurveOverTime = "SURFACE_FROM_CURVE_OVER_TIME";
inline constexpr const char* CurveValueParam = "CURVE_VALUE_PARAM";
inline constexpr const char* SurfaceValueParam = "SURFACE_VALUE_PARAM";
inline constexpr const char* PersistentObjects = "PERSISTENT_OBJECTS";
inline constexpr const char* ExposedObjects = "EXPOSED_OBJECTS";
inline constexpr const char* FunctionInvokeAction = "FUNCTION_INVOKE_ACTION";
inline constexpr const char* Action = "ACTION";
inline constexpr const char* ParamLink = "PARAM_LINK";
inline constexpr const char* ParamMultiLink = "PARAM_MULTI_LINK";
inline constexpr const char* ParamConnection = "PARAM_CONNECTION";
inline constexpr const char* ParamToStringLink = "PARAM_TO_STRING_LINK";
inline constexpr const char* ParamAnimatedLink = "PARAM_ANIMATED_LINK";
inline constexpr const char* CurveLink = "CURVE_LINK";
inline constexpr const char* CurveMultiLink = "CURVE_MULTI_LINK";
inline constexpr const char* StringLink = "STRING_LINK";
inline constexpr const char* StringMultiLink = "STRING_MULTI_LINK";
inline constexpr const char* Collection = "COLLECTION";
inline constexpr const char* ForEach = "FOREACH";
inline constexpr const char* PersistentParams = "PERSISTENT_PARAMS";
} // namespace Element

/// Values of attributes, which are compared exactly.
namespace Keyword
{
inline constexpr const char* Modify = "modify";
inline constexpr const char* Difference = "diff";
inline constexpr const char* Enumeration = "enumeration";
inline constexpr const char* OpenUrl = "OpenUrl";
} // namespace Keyword

namespace Attribute
{
// Objects
inline constexpr const char* Id = "id";
inline constexpr const char* Persistent = "persistent";
inline constexpr const char* Exposed = "exposed";
inline constexpr const char* Formula = "formula";
inline constexpr const char* Variable = "variable";
inline constexpr const char* XVariable = "x_variable";
inline constexpr const char* YVariable = "y_variable";
inline constexpr const char* DurationMs = "duration_ms";
inline constexpr const char* RefreshTimeMs = "refresh_time_ms";
inline constexpr const char* Paused = "paused";
inline constexpr const char* OnValueChangedScript = "on_value_changed_script";

// References to other objects
inline constexpr const char* ParamId = "param_id";
inline constexpr const char* XParamId = "x_param_id";
inline constexpr const char* YParamId = "y_param_id";
inline constexpr const char* CurveId = "curve_id";
inline constexpr const char* SurfaceId = "surface_id";
inline constexpr const char* CollectionId = "collection_id";
inline constexpr const char* ParamIds = "param_ids";
inline constexpr const char* ObjectIds = "object_ids";

// Descriptors. Those of an axis have its prefix.
inline constexpr const char* Type = "type";
inline constexpr const char* Min = "min";
inline constexpr const char* Max = "max";
inline constexpr const char* Default = "default";
inline constexpr const char* Unit = "unit";
inline constexpr const char* EnumValues = "enum_values";

// The text of a value
inline constexpr const char* ValueFormat = "value_format";
inline constexpr const char* Content = "content";
inline constexpr const char* ValueSuffix = "value_suffix";
inline constexpr const char* DropTrailingZeros = "drop_trailing_zeros";
inline constexpr const char* SignificantDigits = "significant_digits";
inline constexpr const char* AddSpaceAfterValue = "add_space_after_value";

// Links
inline constexpr const char* From = "from";
inline constexpr const char* To = "to";
inline constexpr const char* Id1 = "id1";
inline constexpr const char* Id2 = "id2";
inline constexpr const char* ResponseCurve = "response_curve";
inline constexpr const char* Normalized = "normalized";
inline constexpr const char* Mode = "mode";
inline constexpr const char* Constraint = "constraint";
inline constexpr const char* TriggerCondition = "trigger_condition";
inline constexpr const char* TriggerMin = "trigger_min";
inline constexpr const char* TriggerMax = "trigger_max";
inline constexpr const char* MuxFunction = "mux_function";
inline constexpr const char* Separator = "separator";

// Actions
inline constexpr const char* Function = "function";
inline constexpr const char* ArgUrl = "arg_url";

// Collections
inline constexpr const char* Count = "count";
inline constexpr const char* MinCount = "min_count";
inline constexpr const char* MaxCount = "max_count";
inline constexpr const char* ItemName = "item_name";

/// After the identifier of an object, in an attribute of the root element.
inline constexpr const char* RefreshTimeSuffix = "_refresh_time";
} // namespace Attribute

namespace AxisPrefix
{
inline constexpr const char* X = "x_";
inline constexpr const char* Y = "y_";
inline constexpr const char* Z = "z_";
} // namespace AxisPrefix

/// The variables of a formula whose element does not name them.
namespace DefaultVariable
{
inline constexpr const char* X = "x";
inline constexpr const char* Y = "y";
} // namespace DefaultVariable
} // namespace Nuvrel::AppEngine::ModelVocabulary
