#pragma once

#include "foundation/events/Notify.h"

namespace Nuvrel::AppEngine
{
class ISkinModel;
class ISkinModelExposure;
} // namespace Nuvrel::AppEngine

namespace Nuvrel::Audio::Plugin
{

class IPluginGUIConnections;

/// Who hears of changes to the plug-in's writable objects, on the thread of the model that they are exposed to.
///
/// A write through the model is heard at once; a change from elsewhere, at the next tick. Each listener may be null,
/// and must otherwise outlive the model's objects.
struct ExposureListeners
{
    /// Every input and every MIDI setting.
    Core::INotify* changed = nullptr;

    /// The same without the momentary parameters, which leave nothing to undo.
    Core::INotify* trackedChanged = nullptr;

    /// The MIDI settings of one side.
    Core::INotify* midiInputChanged = nullptr;
    Core::INotify* midiOutputChanged = nullptr;
};

/// Puts the objects of a plug-in into a model, under the names by which skins and model files know them. N counts from
/// 0.
///
///     dsp.sample_rate
///     dsp.inputN           dsp.outputN            dsp.private_outputN
///     dsp.input_curveN     dsp.output_curveN      and likewise for string, surface and property
///     <any of these with an N>.paused             stops the refreshing of that object
///     midi.last_message                           only has a refresh time
///     midi.last_message.channel   .cc
///     midi.inputN.channel   .cc   .min   .max   .enabled      and likewise for midi.outputN
///
/// Each is a timer proxy that belongs to the model and ticks on its thread, which is also where to call this. With a
/// filter, only the names that it reports as used are created. Whatever the connections lack is left out, and a name
/// that is taken keeps its object. The plug-in's objects must outlive those of the model.
void ExposePluginObjects(const IPluginGUIConnections& connections, AppEngine::ISkinModel& model,
                         const AppEngine::ISkinModelExposure* filter, const ExposureListeners& listeners = {});

} // namespace Nuvrel::Audio::Plugin
