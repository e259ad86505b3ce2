#pragma once

#include "gui/opengl/3DVector.h"
#include "gui/opengl/GL.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Nuvrel::DataModel::GUIWidgets
{

using C3DPoint = GUI::OpenGL::T3DVector<double>;

/// Whether OpenGL can do anything sensible with the point: audio and logarithmic axes give infinities and NaN.
inline bool IsDrawable(const C3DPoint& point)
{
    const auto fits = [](double coordinate) { return std::isfinite(static_cast<float>(coordinate)); };
    return fits(point.x) && fits(point.y) && fits(point.z);
}

/// A run of primitives of one kind, from glBegin to glEnd.
class CScopedPrimitives
{
public:
    explicit CScopedPrimitives(GLenum kind) { glBegin(kind); }
    CScopedPrimitives(const CScopedPrimitives&) = delete;
    CScopedPrimitives& operator=(const CScopedPrimitives&) = delete;
    ~CScopedPrimitives() { glEnd(); }

    void AddVertex(const C3DPoint& point) const { glVertex3d(point.x, point.y, point.z); }

    /// Adds a whole primitive, or nothing if one of its corners cannot be drawn.
    void Add(std::initializer_list<C3DPoint> corners) const
    {
        if (!std::ranges::all_of(corners, IsDrawable))
            return;

        for (const C3DPoint& corner : corners)
            AddVertex(corner);
    }
};

} // namespace Nuvrel::DataModel::GUIWidgets
