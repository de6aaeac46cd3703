#pragma once

#include <juce_core/juce_core.h>

/** Xlib's own handler ends the process at the first error, and JUCE causes some where no window manager runs. */
inline void ignoreDisplayErrors()
{
#if JUCE_LINUX
    using Handler = int (*) (void*, void*);
    static juce::DynamicLibrary xlib ("libX11.so.6");

    if (const auto setHandler = reinterpret_cast<Handler (*) (Handler)> (xlib.getFunction ("XSetErrorHandler")))
        setHandler ([] (void*, void*) { return 0; });
#endif
}
