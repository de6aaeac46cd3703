#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Mouse events without a pointer. Unless said otherwise, the left button's, delivered straight to a component. */
namespace Mouse
{
/** An event `offset` pixels from the centre of the component, where the button went down. */
inline juce::MouseEvent eventOn (juce::Component& component, juce::Point<int> offset = {}, int numClicks = 1,
                                 juce::ModifierKeys held = juce::ModifierKeys::leftButtonModifier)
{
    const auto centre = component.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();

    return { juce::Desktop::getInstance().getMainMouseSource(),
             centre + offset.toFloat(),
             held,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &component,
             &component,
             now,
             centre,
             now,
             numClicks,
             ! offset.isOrigin() };
}

inline void click (juce::Component& component)
{
    component.mouseDown (eventOn (component));
    component.mouseUp (eventOn (component));
}

inline void doubleClick (juce::Component& component)
{
    component.mouseDoubleClick (eventOn (component, {}, 2));
}

/** Drags to the right, or to the left for a negative distance. A knob's whole range is 250 pixels. */
inline void drag (juce::Component& component, int pixels)
{
    component.mouseDown (eventOn (component));
    component.mouseDrag (eventOn (component, { pixels, 0 }));
    component.mouseUp (eventOn (component, { pixels, 0 }));
}

/** Turns the wheel up, or down for a negative number, by notches of the size that X11 gives. */
inline void wheel (juce::Component& component, int notches)
{
    for (int i = 0; i < std::abs (notches); ++i)
    {
        // A slider ignores an event that bears the same time as the last.
        for (const auto last = juce::Time::getCurrentTime(); juce::Time::getCurrentTime() == last;)
            juce::Thread::yield();

        component.mouseWheelMove (eventOn (component, {}, 0, {}),
                                  { 0.0f, (notches > 0 ? 50.0f : -50.0f) / 256.0f, false, false, false });
    }
}

/** Presses and releases through the component's window, which finds what lies at the point and tells its listeners. */
inline void clickThroughWindow (juce::Component& component, juce::Point<int> point, juce::ModifierKeys held)
{
    auto& window = *component.getPeer();
    const auto position = window.getComponent().getLocalPoint (&component, point).toFloat();

    for (const auto modifiers : { juce::ModifierKeys(), held, juce::ModifierKeys() })
        window.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, modifiers, 0.0f, 0.0f,
                                 juce::Time::currentTimeMillis());
}
} // namespace Mouse
