#pragma once

#include "gui/events/Event.h"

// Alt is also the key of the menu: released on its own, the system takes it as a request to put the top-level window
// into menu mode, and that window is the host's. A click that Alt modifies uses the Alt up, so its release is kept from
// the system and the host's window stays as it was. An Alt pressed and released alone still reaches it.
//
// GUI thread only; each thread keeps its own track of the key.

namespace Nuvrel::GUI
{

/// To be told of each button press in a window of ours.
void NoteButtonPress();

/// For each key message of a window of ours: true when it is the release of an Alt that a click has used, which the
/// window then consumes rather than passing on to the system.
bool ConsumeUsedMenuKey(const INativeEvent& event);

} // namespace Nuvrel::GUI
