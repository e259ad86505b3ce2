/*
 * Gives each kind of object a plain function that forwards to the `Add` template. The template
 * wraps the object in a variant and hands it to the virtual `AddObject`, so a model implements a
 * single entry point for all kinds. Ownership moves along with the object, and the result is
 * passed back unchanged.
 */
#include "SkinEngine/model/SkinModelInterface.h"

namespace Nuvrel::AppEngine
{
using Core::TOwnership;

// The interface has to be spelled out, since `Add` cannot deduce it from the argument. It picks
// the variant's alternative, and so the type under which `CSkinModel::Enter` registers the object.
bool ISkinModel::AddParam(const char* id, TOwnership<ICaptureParam> object, UsageMask usage)
{
    return Add<ICaptureParam>(id, std::move(object), usage);
}

bool ISkinModel::AddConstParam(const char* id, TOwnership<IConstCaptureParam> object, UsageMask usage)
{
    return Add<IConstCaptureParam>(id, std::move(object), usage);
}

bool ISkinModel::AddString(const char* id, TOwnership<ICaptureString> object, UsageMask usage)
{
    return Add<ICaptureString>(id, std::move(object), usage);
}

bool ISkinModel::AddConstString(const char* id, TOwnership<IConstCaptureString> object, UsageMask usage)
{
    return Add<IConstCaptureString>(id, std::move(object), usage);
}

bool ISkinModel::AddCurve(const char* id, TOwnership<ICaptureCurve> object, UsageMask usage)
{
    return Add<ICaptureCurve>(id, std::move(object), usage);
}

bool ISkinModel::AddConstCurve(const char* id, TOwnership<IConstCaptureCurve> object, UsageMask usage)
{
    return Add<IConstCaptureCurve>(id, std::move(object), usage);
}

bool ISkinModel::AddSurface(const char* id, TOwnership<ICaptureSurface> object, UsageMask usage)
{
    return Add<ICaptureSurface>(id, std::move(object), usage);
}

bool ISkinModel::AddConstSurface(const char* id, TOwnership<IConstCaptureSurface> object, UsageMask usage)
{
    return Add<IConstCaptureSurface>(id, std::move(object), usage);
}

bool ISkinModel::AddCustomProperty(const char* id, TOwnership<ICaptureCustomProperty> object, UsageMask usage)
{
    return Add<ICaptureCustomProperty>(id, std::move(object), usage);
}

bool ISkinModel::AddConstCustomProperty(const char* id, TOwnership<IConstCaptureCustomProperty> object, UsageMask usage)
{
    return Add<IConstCaptureCustomProperty>(id, std::move(object), usage);
}

bool ISkinModel::AddAction(const char* id, TOwnership<IConstAction> object, UsageMask usage)
{
    return Add<IConstAction>(id, std::move(object), usage);
}

// Takes no usage, so the default `Usage::Object` applies and the collection is entered whether or
// not the document mentions it, unless its name is taken.
bool ISkinModel::AddCollection(const char* id, TOwnership<ICollection> object)
{
    return Add<ICollection>(id, std::move(object));
}

bool ISkinModel::AddConstCollection(const char* id, TOwnership<IConstCollection> object)
{
    return Add<IConstCollection>(id, std::move(object));
}
} // namespace Nuvrel::AppEngine
