#pragma once

namespace Nuvrel::GUI
{

/// The nearest opacity from 0 to 1. What is not a number counts as opaque.
float ClampOpacity(float opacity);

/// The nearest constant alpha, from 0 to 255.
int OpacityToAlpha(float opacity);

} // namespace Nuvrel::GUI
