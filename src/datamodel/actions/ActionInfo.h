#pragma once

#include "datamodel/descriptors/ObjectInfo.h"

#include <memory>
#include <type_traits>

namespace Nuvrel::Graphics
{
class I2DGraphics;
}

namespace Nuvrel::DataModel::Objects
{
/// Describes an action. Its name is the text of the menu items that run it.
class IConstActionInfo : public virtual IConstObjectInfo
{
public:
    /// The picture of the action; null if it has none.
    virtual const Graphics::I2DGraphics* GetGraphics() const = 0;
};

/// An action descriptor that can be edited.
class IActionInfo : public virtual IConstActionInfo, public virtual IObjectInfo
{
public:
    /// Replaces the picture, without notifying. Given the one it already holds, only the ownership changes.
    ///
    /// Pictures belong to a higher layer, so this is a template: only its caller knows how to delete one.
    template <class Picture>
    void SetGraphics(const Picture* picture, bool owned)
    {
        using Pointer = std::common_type_t<const Picture*, const Graphics::I2DGraphics*>;
        HoldGraphics(CGraphicsPointer(picture, owned ? &Delete<Pointer> : &Keep));
    }

protected:
    using CGraphicsPointer = std::unique_ptr<const Graphics::I2DGraphics, void (*)(const Graphics::I2DGraphics*)>;

    /// The deleter of an owned picture.
    template <class Pointer>
    static void Delete(Pointer owned)
    {
        delete owned;
    }

    /// The deleter of a borrowed picture.
    static void Keep(const Graphics::I2DGraphics* /*borrowed*/) {}

    virtual void HoldGraphics(CGraphicsPointer picture) = 0;
};

/// The descriptor of an action.
class CActionInfo final : public CObjectInfo, public virtual IActionInfo
{
public:
    using CObjectInfo::CObjectInfo;

    /// With a picture; see `SetGraphics`.
    template <class Picture>
    CActionInfo(const char* name, const char* comment, const Picture* picture, bool owned) : CObjectInfo(name, comment)
    {
        SetGraphics(picture, owned);
    }

    const Graphics::I2DGraphics* GetGraphics() const override { return graphics.get(); }

private:
    void HoldGraphics(CGraphicsPointer picture) override;

    CGraphicsPointer graphics{nullptr, Keep};
};
} // namespace Nuvrel::DataModel::Objects
