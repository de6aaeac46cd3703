#pragma once

/** Handles the X11 events that JUCE has read but not noticed; elsewhere it does nothing. Message thread only.

    JUCE looks for events only when its socket has data, but any call that waits for the X server takes them off the
    socket. They would lie there until the mouse moves, and a closed menu would stay painted on the editor.
*/
void deliverStrandedEvents();
