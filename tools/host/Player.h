#pragma once

#include "host/graph/FilterGraph.h"

namespace Host
{

/// Plays a WAV file through a plug-in, over and over without a break and in real time: to the audio device if there
/// is one, otherwise into the null renderer. Every operation throws on failure.
class CPlayer
{
public:
    CPlayer(const std::filesystem::path& file, IBaseFilter& plugin);

    /// Starts to play. Whenever HandleEvents should be called, `message` is posted to `window`.
    void Start(HWND window, UINT message);

    /// Throws if the playback has broken off.
    void HandleEvents();

private:
    void ConnectRenderer(IBaseFilter& plugin);

    CFilterGraph graph;
};

} // namespace Host
