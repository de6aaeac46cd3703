/*
 * On Linux, calls JUCE's handler for the X display connection directly, without waiting for the
 * event loop to find it readable; elsewhere it does nothing.
 */
#include "editor/StrandedEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>
#endif

void deliverStrandedEvents()
{
#if JUCE_LINUX
    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
#endif
}
