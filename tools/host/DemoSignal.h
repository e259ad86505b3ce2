#pragma once

#include "host/graph/WaveFile.h"

namespace Host
{

/// Half a minute of two tones a fifth apart whose shapes keep changing: on the left a sine that grows into a sawtooth
/// and back, on the right a phase-modulated sine that swells and fades.
CTemporaryWaveFile WriteDemoSignal();

} // namespace Host
