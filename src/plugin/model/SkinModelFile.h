#pragma once

#include "foundation/log/MessageLog.h"
#include "foundation/text/TextView.h"
#include "plugin/exposure/PluginExposure.h"

namespace Nuvrel::Audio::Plugin
{

/// Reads a model file that is written for a plug-in. It sees the plug-in's variables and, as far as it names them, the
/// plug-in's objects and those that `sharedModel` exposes. That model may be null; otherwise it must belong to the same
/// thread as `model`, the calling one, and outlive its objects.
///
/// False if either pass over the file fails. A file that fails the first leaves the model without objects; what the
/// second has built stays. Some faults are only logged, and some of them to the model's own log.
bool LoadSkinModelFile(Core::CTextView path, AppEngine::ISkinModel& model, const IPluginGUIConnections& connections,
                       Core::IMessageLog& log, const ExposureListeners& listeners,
                       const AppEngine::ISkinModel* sharedModel);

} // namespace Nuvrel::Audio::Plugin
