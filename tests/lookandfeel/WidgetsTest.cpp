/*
 * Draws buttons, knobs, labels and menu items with each look and checks the pixels, mostly by
 * searching for colours that the test itself has set. The helpers build a widget in a given state
 * and return its image, and the tests then ask where a colour appears or whether two images agree.
 * The tests run in a fixture that keeps a main look as the default, so that fonts found by name
 * resolve through it.
 */
#include "lookandfeel/DefaultLookScope.h"
#include "lookandfeel/Kestrune_CLAF_BipolarKnob.h"
#include "lookandfeel/Kestrune_CLAF_FlatOutlinedButton.h"
#include "lookandfeel/Kestrune_CLAF_FxPanel_Button.h"
#include "lookandfeel/Kestrune_CLAF_FxPanel_FlatMenu.h"
#include "lookandfeel/Kestrune_CLAF_FxPanel_UnipolarKnob.h"
#include "lookandfeel/Kestrune_CLAF_Main.h"
#include "lookandfeel/Kestrune_CLAF_PlusMinusButton.h"
#include "lookandfeel/Kestrune_FxPanel_OnOffButton.h"
#include "lookandfeel/VnCLAF_AB_CompareButton.h"
#include "lookandfeel/VnCLAF_CrossFreqKnob.h"
#include "lookandfeel/VnCLAF_CrossFreqLabel.h"
#include "lookandfeel/VnCLAF_FxFuncOnOffButton.h"
#include "lookandfeel/VnCLAF_LockButton.h"
#include "lookandfeel/VnCLAF_PopupMenu.h"
#include "lookandfeel/VnCLAF_UndoRedoButton.h"
#include "tests/lookandfeel/Rendering.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;

// Four opaque colours, one for each role and state, so that a single pixel tells which role was
// painted and in which state.
const juce::Colour fillOn { 0xffff0000 }, fillOff { 0xff00ff00 }, textOn { 0xff0000ff }, textOff { 0xffffff00 };

// The order of the members matters: the scope refers to the look, so the look has to be built
// first and destroyed last.
struct Looks : testing::Test
{
    Kestrune_CLAF_Main mainLook;
    DefaultLookScope scope { mainLook };
};

template <typename Look>
juce::Image renderButton (bool isOn, const juce::String& text = {}, const juce::String& id = {})
{
    Dressed<juce::TextButton, Look> button (120, 60);
    // The colours are set on the look, not on the button. A button without colours of its own asks
    // its look, so this covers looks that use either way.
    button.look.setColour (juce::TextButton::buttonOnColourId, fillOn);
    button.look.setColour (juce::TextButton::buttonColourId, fillOff);
    button.look.setColour (juce::TextButton::textColourOnId, textOn);
    button.look.setColour (juce::TextButton::textColourOffId, textOff);
    button.setButtonText (text);
    button.setComponentID (id);
    button.setToggleState (isOn, juce::dontSendNotification);
    return render (button);
}

template <typename Look>
void expectColouredByToggle (const juce::String& text)
{
    for (const auto isOn : { false, true })
    {
        const auto image = renderButton<Look> (isOn, text);
        // The pixel near the corner belongs to the fill, away from the text. Both text colours are
        // checked, so a switch that drew the two states on top of each other would fail.
        EXPECT_EQ (image.getPixelAt (1, 1), isOn ? fillOn : fillOff) << text;
        EXPECT_EQ (shows (image, textOn), isOn) << text;
        EXPECT_EQ (shows (image, textOff), ! isOn) << text;
    }
}

/** Draws a knob 200 pixels square and expects its pointer's middle at a distance from the centre, at each angle. */
template <typename Look>
void expectPointerFollowsValue (juce::Colour pointerColour, juce::Point<float> centre, float distance)
{
    Dressed<juce::Slider, Look> knob (50, 50);
    knob.setSliderStyle (juce::Slider::Rotary);
    // Without a text box the whole square belongs to the knob, which the expected centres rely on.
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.setRotaryParameters (1.3f * pi, 2.7f * pi, true);
    knob.setRange (0.0, 1.0);
    knob.setColour (juce::Slider::rotarySliderFillColourId, pointerColour);
    render (knob); // shapes kept from this size must not be used at the next
    knob.setSize (200, 200);

    for (const auto value : { 0.0f, 0.25f, 0.5f, 1.0f })
    {
        knob.setValue (value, juce::dontSendNotification);
        // The centre of the coloured pixels' bounds stands for the pointer's middle, so the colour
        // must not appear elsewhere on the knob.
        const auto pointer = boundsOfColour (render (knob), pointerColour).toFloat().getCentre();
        // JUCE measures these angles clockwise from the top. A value of 0.5 gives (1.3 + 0.7) *
        // pi, a full turn, so the pointer stands upright: with the centre at (100, 80) and a
        // distance of 51.8, its middle is at (100, 28.2).
        const auto expected = centre.getPointOnCircumference (distance, (1.3f + 1.4f * value) * pi);
        EXPECT_LT (pointer.getDistanceFrom (expected), 1.5f) << value;
    }
}

juce::Image renderItem (juce::LookAndFeel& look, bool isActive, bool isTicked)
{
    look.setColour (juce::PopupMenu::textColourId, juce::Colours::white);

    return render (300, 60,
                   [&] (juce::Graphics& g) {
                       // The flags are, in order, separator, active, highlighted, ticked and
                       // submenu. The last null pointer is the item's own text colour, so the look
                       // has to use the one set above.
                       look.drawPopupMenuItem (g, { 300, 60 }, false, isActive, false, isTicked, false, "Flanger", {},
                                               nullptr, nullptr);
                   });
}
} // namespace

TEST_F (Looks, PointersFollowTheValue)
{
    // For the 200 pixel knob this is 74 pixels, so the pointers' middles lie 51.8 pixels from the
    // centre, and 33.3 on the crossover knob.
    constexpr auto radius = 0.37f * 200.0f;

    expectPointerFollowsValue<Kestrune_CLAF_FxPanel_UnipolarKnob> (fillOn, { 100.0f, 80.0f }, 0.7f * radius);
    expectPointerFollowsValue<Kestrune_CLAF_BipolarKnob> (fillOn, { 100.0f, 80.0f }, 0.7f * radius);
    expectPointerFollowsValue<VnCLAF_CrossFreqKnob> (juce::Colour (0x7affffff), { 100.0f, 74.0f }, 0.45f * radius);
}

TEST_F (Looks, BipolarKnobHasSignsUnlessItSetsAFrequency)
{
    const auto renderSigns = [] (const char* name, const char* suffix)
    {
        Dressed<juce::Slider, Kestrune_CLAF_BipolarKnob> knob (200, 200);
        knob.setSliderStyle (juce::Slider::Rotary);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setName (name);
        knob.setTextValueSuffix (suffix);
        return knob.createComponentSnapshot ({ 0, 130, 40, 28 }); // left of the knob's shadow, below the ring's end
    };

    const juce::Image blank (juce::Image::ARGB, 40, 28, true);
    EXPECT_TRUE (looksTheSame (renderSigns ("Freq", "Hz"), blank));
    EXPECT_FALSE (looksTheSame (renderSigns ("Gain", "dB"), blank));
    EXPECT_FALSE (looksTheSame (renderSigns ("Pan", ""), blank));
    // Pan and Gain must both draw something, and not the same thing. Comparing each with the blank
    // image alone would let one pair of signs serve for both.
    EXPECT_FALSE (looksTheSame (renderSigns ("Pan", ""), renderSigns ("Gain", "dB")));
}

TEST_F (Looks, SwitchesTakeTheirColoursFromTheToggle)
{
    expectColouredByToggle<Kestrune_FxPanel_OnOffButton> ("On/Off Button");
    expectColouredByToggle<Kestrune_CLAF_FxPanel_Button> ("Sync");
    expectColouredByToggle<VnCLAF_FxFuncOnOffButton> ("pingpong");
    expectColouredByToggle<VnCLAF_FxFuncOnOffButton> ("mtap");
    expectColouredByToggle<Kestrune_CLAF_Main> ("OK");

    // With a text it does not know, this look draws nothing in the text colour, even when the
    // button is on.
    EXPECT_FALSE (shows (renderButton<VnCLAF_FxFuncOnOffButton> (true, "other"), textOn));
    // This look has fixed greys for its two states, so the colours set by the test are not looked
    // for here.
    EXPECT_TRUE (shows (renderButton<Kestrune_CLAF_FlatOutlinedButton> (true, "M"), juce::Colour (0xffdddddd)));
    EXPECT_TRUE (shows (renderButton<Kestrune_CLAF_FlatOutlinedButton> (false, "M"), juce::Colour (0xff5f5f5f)));
}

TEST_F (Looks, TwoWaySwitchesLightTheLeftHalfWhenOffAndTheRightWhenOn)
{
    for (const auto isOn : { false, true })
        for (const auto& image :
             { renderButton<VnCLAF_AB_CompareButton> (isOn), renderButton<Kestrune_CLAF_PlusMinusButton> (isOn) })
        {
            // The button is 120 pixels wide, so each half is 60: off lights x from 0 to 59, on
            // from 60 to 119.
            const juce::Rectangle<int> litHalf (isOn ? 60 : 0, 0, 60, 60);
            // An empty rectangle at the origin counts as contained in the left half, so the colour
            // must also be shown to exist.
            EXPECT_TRUE (litHalf.contains (boundsOfColour (image, fillOn)) && shows (image, fillOn));
            EXPECT_TRUE (litHalf.contains (boundsOfColour (image, textOn)) && shows (image, textOn));
            // This also holds when the unlit colour is not drawn at all.
            EXPECT_FALSE (litHalf.intersects (boundsOfColour (image, textOff)));
        }
}

TEST_F (Looks, PadlockClosesWhenOn)
{
    const auto closed = renderButton<VnCLAF_LockButton> (true);
    const auto open = renderButton<VnCLAF_LockButton> (false);
    // The points are tied to the 120 by 60 button. The right foot is filled only when the lock is
    // closed, the left one is checked on the open lock, and the keyhole is a gap in both.
    const juce::Point<int> rightLegFoot (42, 22), leftLegFoot (17, 22), keyhole (30, 40);
    const auto at = [] (const juce::Image& image, juce::Point<int> p) { return image.getPixelAt (p.x, p.y); };

    EXPECT_EQ (at (closed, rightLegFoot), fillOn);
    EXPECT_EQ (at (open, leftLegFoot), fillOff);
    EXPECT_TRUE (at (open, rightLegFoot).isTransparent());
    EXPECT_TRUE (at (closed, keyhole).isTransparent() && at (open, keyhole).isTransparent());
}

TEST_F (Looks, UndoArrowMirrorsTheRedoArrow)
{
    // The component ID is passed along with the text, and the two buttons differ in nothing else.
    const auto redo = renderButton<VnCLAF_UndoRedoButton> (false, "Redo", "redo");
    const auto undo = renderButton<VnCLAF_UndoRedoButton> (false, "Undo", "undo");

    // The arrow differs from its ground in red alone; the edges are not smoothed quite alike in both directions.
    const auto differsFromMirror = [&] (int x, int y)
    { return std::abs (redo.getPixelAt (x, y).getRed() - undo.getPixelAt (119 - x, y).getRed()) > 64; };
    // Column x is held against column 119 - x, so 0 meets 119. This alone would also pass if the
    // two arrows were swapped, or if neither were drawn, hence the checks below.
    EXPECT_TRUE (boundsWhere (redo, differsFromMirror).isEmpty());

    const auto arrow = boundsOfColour (redo, textOff);
    // This cuts out the lowest row that the arrow reaches, one pixel high, to see on which side
    // its tail ends.
    const auto tail = boundsOfColour (redo.getClippedImage ({ 0, arrow.getBottom() - 1, 120, 1 }), textOff);
    EXPECT_TRUE (! tail.isEmpty() && tail.getRight() < 60) << "redo rises from the lower left";
}

TEST_F (Looks, CrossoverLabelShowsTheFrequencyCutToATenth)
{
    // The middles are sqrt (50 * 1300) = 254.95 and sqrt (1400 * 14000) = 4427.19.
    const std::tuple<const char*, double, const char*> cases[] {
        { "low/mid", 0.0, "50Hz" },      { "low/mid", 0.5, "254.9Hz" },   { "low/mid", 1.0, "1300Hz" },
        { "mid/high", 0.0, "1399.9Hz" }, { "mid/high", 0.5, "4427.1Hz" }, { "other", 0.5, "" },
    };

    for (const auto& [name, value, text] : cases)
    {
        Dressed<juce::Label, VnCLAF_CrossFreqLabel> label (200, 40);
        label.setName (name);
        label.setColour (juce::Label::textColourId, textOn);
        // The label's text value holds the position from 0 to 1, not the text to be shown; the
        // look turns it into a frequency.
        label.getTextValue() = value;

        EXPECT_EQ (VnCLAF_CrossFreqLabel::getFrequencyText (label), text);
        // An unknown name gives an empty text, and then no pixel may have the text colour.
        EXPECT_EQ (shows (render (label), textOn), *text != 0);
    }
}

TEST_F (Looks, MenusSizeAndDimTheirItems)
{
    VnCLAF_PopupMenu presetMenu;
    Kestrune_CLAF_FxPanel_FlatMenu effectMenu;

    // Each row holds a look, the item height for a standard height of 24, the height when none is
    // given, and the opacity of disabled text. The looks differ in type, so they are held by their
    // JUCE base.
    const std::tuple<juce::LookAndFeel&, int, int, float> cases[] { { mainLook, 36, 22, 0.4f },
                                                                    { presetMenu, 24, 22, 0.3f },
                                                                    { effectMenu, 43, 23, 0.3f } };

    for (const auto& [look, heightFor24, naturalHeight, disabledOpacity] : cases)
    {
        // The look gets a new name in the capture because C++17 does not let a lambda capture a
        // structured binding directly.
        const auto idealHeight = [&menu = look] (bool isSeparator, int standardHeight)
        {
            int width = 0, height = 0;
            menu.getIdealPopupMenuItemSize ("Item", isSeparator, standardHeight, width, height);
            return height;
        };

        EXPECT_EQ (idealHeight (false, 24), heightFor24);
        EXPECT_EQ (idealHeight (false, 0), naturalHeight);
        // A separator takes half the standard height, or 10 when none is given, the same in the
        // three looks.
        EXPECT_EQ (idealHeight (true, 24), 12);
        EXPECT_EQ (idealHeight (true, 0), 10);

        const auto disabled = renderItem (look, false, false);
        EXPECT_FALSE (shows (disabled, juce::Colours::white));
        // Disabled text has to contain pixels of exactly this alpha, not merely be fainter than
        // white.
        EXPECT_TRUE (shows (disabled, juce::Colours::white.withAlpha (disabledOpacity)));
        // An inactive but ticked item must look just like an active one without a tick: it is not
        // dimmed, and no tick mark is drawn.
        EXPECT_TRUE (looksTheSame (renderItem (look, false, true), renderItem (look, true, false)));
    }
}

TEST_F (Looks, MenuStaysDarkInAWindowThatCannotBeTranslucent)
{
    VnCLAF_PopupMenu look;
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xaa000000));

    const auto renderMenu = [&] (bool isOpaque)
    {
        juce::Component window;
        window.setOpaque (isOpaque);
        // This has to come before the drawing. The background call gets only a graphics context
        // and a size, so the look must remember from here whether the window is opaque.
        look.preparePopupMenuWindow (window);

        return render (100, 100,
                       [&] (juce::Graphics& g)
                       {
                           g.fillAll (isOpaque ? juce::Colours::white : juce::Colours::transparentBlack);
                           look.drawPopupMenuBackground (g, 100, 100);
                       });
    };

    // Black at alpha 0xaa over white would leave a grey of 85 out of 255, a brightness of 0.33.
    // Staying below 0.1 therefore takes a background that hides the white.
    EXPECT_LT (renderMenu (true).getPixelAt (50, 50).getBrightness(), 0.1f);
    // In a translucent window the alpha must come through unchanged, neither made solid nor
    // painted twice.
    EXPECT_EQ (renderMenu (false).getPixelAt (50, 50).getAlpha(), 0xaa);
}
