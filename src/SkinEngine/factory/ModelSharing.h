#pragma once

#include "SkinEngine/model/SkinModelInterface.h"

/// \file
/// Makes the objects of one model appear in another.
///
/// An exposed object "gain" of a model named "mixer" appears as "mixer.gain", and as "gain" if its model has no name.
/// With a filter, only the names that it reports as used appear. The source must outlive the destination's objects.

namespace Nuvrel::AppEngine
{
/// Enters the source's exposed objects themselves, for two models of one thread. One that leaves the source, as that
/// of a collection item may, leaves the destination too. False if a name was taken.
bool CopySharedModelObjects(ISkinModel& destination, const ISkinModel& source, const ISkinModelExposure* filter);

/// Enters cross-thread proxies of the source's exposed parameters, strings, curves and surfaces, each writable if its
/// object is. False if a name was taken, or if the source's thread has ended.
///
/// Call it on the destination's thread. It waits for the source's, and so will the destruction of the proxies.
bool CreateModelProxies(ISkinModel& destination, const ISkinModel& source, const ISkinModelExposure* filter);

/// Takes out of `target` every object that `model` has lent it. A name that stands for another object there stays.
void RemoveModelObjects(ISkinModel& target, const ISkinModel& model);
} // namespace Nuvrel::AppEngine
