#pragma once

#include "SkinEngine/model/SkinModelInterface.h"

namespace Nuvrel::AppEngine
{
/// Reads a model file that needs no variables or objects from outside. Only the objects that it refers to, makes
/// persistent or exposes are created.
///
/// Failed lookups and duplicate names are reported to the model's own log, which should be `log` meanwhile.
bool ParseModelFile(Core::CTextView path, ISkinModel& model, Core::IMessageLog& log);
} // namespace Nuvrel::AppEngine
