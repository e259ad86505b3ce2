#include "SkinEngine/connections/ExposedOptions.h"
#include "SkinEngine/connections/FormulaNames.h"
#include "SkinEngine/connections/NameAndComment.h"
#include "SkinEngine/connections/ParametrizedCaptureObject.h"
#include "SkinEngine/elements/GlideOptions.h"
#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/model/EventConnector.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "datamodel/links/animation/CaptureParamAnimation.h"
#include "datamodel/links/derived/CaptureFunctionValueParam.h"
#include "datamodel/links/derived/CaptureSurfaceFromCurveOverTime.h"
#include "datamodel/links/derived/CurveFromParamOverTime.h"
#include "math/formula/Formula.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace ModelVocabulary;
using Attributes = Containers::IConstNamedAttributes;
using DataModel::CurveValue;
using DataModel::ParamValue;
using DataModel::StringValue;
using DataModel::SurfaceValue;

constexpr int DefaultHistoryDurationMs = 5000;
constexpr const char* EmptyId = "id field is empty.";

/// Never null.
const char* GetId(const Attributes& attributes)
{
    return GetTextAttribute(attributes, Attribute::Id);
}

bool CannotCreate(const CElementContext& context, const char* noun, const char* reason)
{
    return context.Fail(Core::CCharString("Cannot create ") + noun + ", " + reason);
}

/// Runs `create(id, usage)` if the document uses the element's object, which is of the kind `T`.
/// An element without an id fails; `noun` is what the message calls it.
template <class T, class Create>
bool CreateIfUsed(const CElementContext& context, const Attributes& attributes, const char* noun, Create create)
{
    const char* const id = GetId(attributes);
    if (!*id)
        return CannotCreate(context, noun, EmptyId);

    const UsageMask usage = context.GetExposure().GetUsage<T>(id);
    return usage == Usage::None || create(id, usage);
}

/// Hands an object to the model as an `Interface`, and returns it. Null if its name is refused.
template <class Interface, class Object>
Object* AddToModel(const CElementContext& context, const char* id, std::unique_ptr<Object> object, UsageMask usage)
{
    Object* const added = object.get();
    return context.GetModel().Add<Interface>(id, std::move(object), usage) ? added : nullptr;
}

bool ReadDescriptor(const CElementContext& context, CParamInfo& info, const Attributes& attributes)
{
    return context.ReadParamInfo(info, attributes);
}

/// For a curve or a surface: one parameter descriptor for each axis.
template <class Info>
bool ReadDescriptor(const CElementContext& context, Info& info, const Attributes& attributes)
{
    bool read = context.ReadParamInfo(info.GetXInfo(), attributes, AxisPrefix::X);
    read &= context.ReadParamInfo(info.GetYInfo(), attributes, AxisPrefix::Y);
    if constexpr (std::same_as<Info, CSurfaceInfo>)
        read &= context.ReadParamInfo(info.GetZInfo(), attributes, AxisPrefix::Z);
    return read;
}

/// The first pass of an object whose attributes `References` name other objects.
/// The object itself is used if it is persistent or exposed, even though nothing refers to it.
template <const char* const&... References>
bool PreParseObject(CElementContext& context, const Attributes& attributes)
{
    (context.RegisterUsedAttribute(attributes, References), ...);
    if (GetBoolAttribute(attributes, Attribute::Persistent) || GetBoolAttribute(attributes, Attribute::Exposed))
        context.RegisterUsedAttribute(attributes, Attribute::Id);
    return true;
}

// Plain objects

void AttachScript(const CElementContext& context, const CCaptureParam& param, const Attributes& attributes)
{
    const char* const script = attributes.GetAttribute(Attribute::OnValueChangedScript);
    if (!script || !context.GetScriptHost())
        return;

    if (auto listener = context.GetScriptHost()->CreateValueChangedCommand(GetId(attributes), script))
    {
        context.GetModel().AddDisconnectable(
            std::make_unique<CEventConnector>(param.GetValueChangedEventProvider(), std::move(listener)));
    }
}

bool ParseParam(CElementContext& context, const Attributes& attributes)
{
    return CreateIfUsed<ParamValue>(context, attributes, "parameter", [&](const char* id, UsageMask usage) {
        auto created = std::make_unique<CCaptureParam>();
        const bool described = ReadDescriptor(context, created->GetInfo(), attributes);
        created->SetValue(created->GetInfo().GetDefault());

        const CCaptureParam* const param = AddToModel<ICaptureParam>(context, id, std::move(created), usage);
        if (!param)
            return false;

        context.NotePersistentAndExposed(id, attributes);
        if (described)
            AttachScript(context, *param, attributes);
        return described;
    });
}

bool ParseString(CElementContext& context, const Attributes& attributes)
{
    return CreateIfUsed<StringValue>(context, attributes, "string", [&](const char* id, UsageMask usage) {
        const char* const text = GetTextAttribute(attributes, Attribute::Default);
        auto string = std::make_unique<CCaptureString>(text);
        string->GetInfo().SetDefault(text);
        ReadNameAndComment(string->GetInfo(), attributes);

        context.NotePersistentAndExposed(id, attributes);
        return context.GetModel().AddString(id, std::move(string), usage);
    });
}

bool ParseCurve(CElementContext& context, const Attributes& attributes)
{
    return CreateIfUsed<CurveValue>(context, attributes, "curve", [&](const char* id, UsageMask usage) {
        auto curve = std::make_unique<CCaptureCurve>();
        const bool described = ReadDescriptor(context, curve->GetInfo(), attributes);
        curve->SetValue(curve->GetInfo().GetDefaultCurve());

        context.NotePersistentAndExposed(id, attributes);
        return context.GetModel().AddCurve(id, std::move(curve), usage) && described;
    });
}

// Formulas

/// Null for a formula that is absent or invalid.
template <class Object>
std::unique_ptr<typename Object::IFormula> BuildFormula(const Attributes& attributes, const char* x, const char* y)
{
    const char* const text = attributes.GetAttribute(Attribute::Formula);
    if constexpr (std::same_as<Object, CFormulaParam>)
        return Math::CreateParametrizedConstant(text);
    else if constexpr (std::same_as<Object, CFormulaCurve>)
        return Math::CreateParametrizedFunction(text, x);
    else
        return Math::CreateParametrizedBinaryFunction(text, x, y);
}

/// What the messages of a formula element call its object.
template <class Object>
const char* FormulaNoun()
{
    using T = typename Object::ValueType;
    return std::same_as<T, ParamValue> ? "param" : DataModel::TObjectKind<T>::name;
}

/// A formula that does not build fails the first pass, which is then the only one: its message is given here, at its
/// element, or the author would learn only that the skin did not load.
template <class Object>
bool PreParseFormula(CElementContext& context, const Attributes& attributes)
{
    PreParseObject(context, attributes);
    if (!*GetId(attributes))
        return true;

    const auto formula = BuildFormula<Object>(attributes, DefaultVariable::X, DefaultVariable::Y);
    if (!formula)
        return CannotCreate(context, FormulaNoun<Object>(), "invalid formula.");
    return RegisterFormulaNames(formula.get(), context.GetExposure());
}

template <class Object>
bool ParseFormula(CElementContext& context, const Attributes& attributes)
{
    using T = typename Object::ValueType;
    const char* const noun = FormulaNoun<Object>();
    const char* const xAttribute = std::same_as<T, SurfaceValue> ? Attribute::XVariable : Attribute::Variable;

    // A bad formula is reported even if nothing uses its object.
    auto formula = BuildFormula<Object>(attributes, GetTextAttribute(attributes, xAttribute, DefaultVariable::X),
                                        GetTextAttribute(attributes, Attribute::YVariable, DefaultVariable::Y));
    if (!formula && *GetId(attributes))
        return CannotCreate(context, noun, "invalid formula.");

    return CreateIfUsed<T>(context, attributes, noun, [&](const char* id, UsageMask usage) {
        auto created = std::make_unique<Object>(std::move(formula));
        const bool described = ReadDescriptor(context, created->GetInfo(), attributes);

        Object* const object = AddToModel<DataModel::TIConstCaptureObject<T>>(context, id, std::move(created), usage);
        if (!object)
            return false;

        context.NotePersistentAndExposed(id, attributes);
        object->RecordConnections(context);
        return described;
    });
}

// Objects that are derived from others

template <class History, class Source, const char* const& SourceAttribute>
bool ParseHistory(CElementContext& context, const Attributes& attributes)
{
    using T = typename History::ValueType;
    return CreateIfUsed<T>(context, attributes, "curve", [&](const char* id, UsageMask usage) {
        ISkinModel& model = context.GetModel();
        auto created = std::make_unique<History>(&model.GetNotFound<Source>(), model.GetTimerProvider());
        created->SetDuration(GetIntAttribute(attributes, Attribute::DurationMs, DefaultHistoryDurationMs));
        const bool timed = ReadRefreshTimeOption(context, *created, attributes);
        ReadNameAndComment(created->GetInfo(), attributes);
        created->SetPaused(GetBoolAttribute(attributes, Attribute::Paused));

        // A skin can shorten the period to one millisecond at any time.
        const int mostSamples = std::min(created->GetDuration(), History::maxPointsCount);
        CExpansionBudget().Spend(CExpansionBudget::Resource::HistorySamples, mostSamples);

        History* const history = AddToModel<DataModel::TIConstCaptureObject<T>>(context, id, std::move(created), usage);
        if (!history)
            return false;

        context.NotePersistentAndExposed(id, attributes);
        context.ConnectLater<Source>(*history, &History::SetSource, attributes.GetAttribute(SourceAttribute));
        return timed && ExposePaused(context, id, *history);
    });
}

/// Records the connection of a `Source` that the element has to name. False if it does not.
template <class Source, class Target>
bool ConnectRequired(CElementContext& context, Target& target, void (Target::*set)(const Source*), const char* id)
{
    if (id)
        context.ConnectLater<Source>(target, set, id);
    return id != nullptr;
}

bool ConnectSources(CElementContext& context, CCaptureCurveValueParam& param, const Attributes& attributes)
{
    using Param = CCaptureCurveValueParam;
    return ConnectRequired(context, param, &Param::SetCurve, attributes.GetAttribute(Attribute::CurveId)) &&
           ConnectRequired(context, param, &Param::SetParam, attributes.GetAttribute(Attribute::XParamId));
}

bool ConnectSources(CElementContext& context, CCaptureSurfaceValueParam& param, const Attributes& attributes)
{
    using Param = CCaptureSurfaceValueParam;
    return ConnectRequired(context, param, &Param::SetSurface, attributes.GetAttribute(Attribute::SurfaceId)) &&
           ConnectRequired(context, param, &Param::SetXParam, attributes.GetAttribute(Attribute::XParamId)) &&
           ConnectRequired(context, param, &Param::SetYParam, attributes.GetAttribute(Attribute::YParamId));
}

/// The value of a `Function` object at one parameter for each of the `Arguments`.
template <class Param, class Function, class... Arguments>
bool ParseValueParam(CElementContext& context, const Attributes& attributes)
{
    const char* const noun = DataModel::TObjectKind<typename Function::ValueType>::name;
    return CreateIfUsed<ParamValue>(context, attributes, noun, [&](const char* id, UsageMask usage) {
        ISkinModel& model = context.GetModel();
        auto created = std::make_unique<Param>(&model.GetNotFound<Function>(), &model.GetNotFound<Arguments>()...);

        Param* const param = AddToModel<IConstCaptureParam>(context, id, std::move(created), usage);
        if (!param)
            return false;
        return ConnectSources(context, *param, attributes) || CannotCreate(context, noun, "an id field is missing.");
    });
}

bool ParseAnimator(CElementContext& context, const Attributes& attributes)
{
    constexpr const char* noun = "parameter animator";
    const char* const targetId = GetTextAttribute(attributes, Attribute::ParamId);
    if (!*targetId)
        return CannotCreate(context, noun, EmptyId);

    return CreateIfUsed<ParamValue>(context, attributes, noun, [&](const char* id, UsageMask usage) {
        auto created = std::make_unique<CCaptureParamAnimation>(context.GetModel().GetTimerProvider());
        CCaptureParamAnimation* const animation = AddToModel<ICaptureParam>(context, id, std::move(created), usage);
        if (!animation)
            return false;

        context.NotePersistentAndExposed(id, attributes);
        context.GetModel().AddPausable(*animation);
        context.ConnectLater<ICaptureParam>(*animation, &CCaptureParamAnimation::Connect, targetId);
        return ReadGlideOptions(context, *animation, attributes);
    });
}

constexpr CModelElement Elements[] = {
    {Element::Param, PreParseObject<>, ParseParam},
    {Element::String, PreParseObject<>, ParseString},
    {Element::Curve, PreParseObject<>, ParseCurve},
    {Element::FormulaParam, PreParseFormula<CFormulaParam>, ParseFormula<CFormulaParam>},
    {Element::FormulaCurve, PreParseFormula<CFormulaCurve>, ParseFormula<CFormulaCurve>},
    {Element::FormulaSurface, PreParseFormula<CFormulaSurface>, ParseFormula<CFormulaSurface>},
    {Element::CurveFromParamOverTime, PreParseObject<Attribute::ParamId>,
     ParseHistory<CCurveFromParamOverTime, IConstCaptureParam, Attribute::ParamId>},
    {Element::SurfaceFromCurveOverTime, PreParseObject<Attribute::CurveId>,
     ParseHistory<CCaptureSurfaceFromCurveOverTime, IConstCaptureCurve, Attribute::CurveId>},
    {Element::CurveValueParam, PreParseObject<Attribute::CurveId, Attribute::XParamId>,
     ParseValueParam<CCaptureCurveValueParam, IConstCaptureCurve, IConstCaptureParam>},
    {Element::SurfaceValueParam, PreParseObject<Attribute::SurfaceId, Attribute::XParamId, Attribute::YParamId>,
     ParseValueParam<CCaptureSurfaceValueParam, IConstCaptureSurface, IConstCaptureParam, IConstCaptureParam>},
    {Element::ParamAnimator, PreParseObject<Attribute::ParamId>, ParseAnimator},
};
} // namespace

std::span<const CModelElement> GetObjectElements()
{
    return Elements;
}
} // namespace Nuvrel::AppEngine
