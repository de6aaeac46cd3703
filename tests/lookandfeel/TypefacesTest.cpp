/*
 * Checks which embedded typeface each font name leads to, and that text drawn by name follows the
 * look that a DefaultLookScope has made the default. The drawing test compares images, because
 * faces kept from earlier drawing would not show in the look itself. The last test ends two
 * overlapping scopes in both orders and watches JUCE's default look.
 */
#include "lookandfeel/DefaultLookScope.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/FittedText.h"
#include "lookandfeel/Kestrune_CLAF_Main.h"
#include "tests/lookandfeel/Rendering.h"

#include <gtest/gtest.h>

namespace
{
/** A look that resolves every name to the same, unmistakable face. */
struct OtherLook final : juce::LookAndFeel_V4
{
    // The font is ignored, so text drawn by name under this look comes out in a face that the
    // expected images do not have.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override
    {
        return EmbeddedFonts::createTypeface ("Norican");
    }
};

/** Both of JUCE's ways of setting text: fitted, as on widgets, and laid out, as in alerts and tooltips. */
juce::Image renderTexts (const juce::Font& font)
{
    juce::AttributedString text;
    text.append ("Kestrune", font, juce::Colours::white);

    return render (200, 80,
                   [&] (juce::Graphics& g)
                   {
                       drawFittedLine (g, "Feedback", font, juce::Colours::white, { 200, 40 }, 0.5f);
                       text.draw (g, { 0.0f, 40.0f, 200.0f, 40.0f });
                   });
}
} // namespace

TEST (Typefaces, EachNameResolvesToItsFileWhateverTheStyle)
{
    // The left side is the name asked for, the right side the family and style of the face that
    // must come back. Names match exactly: other case, a trailing space or the face's own name, as
    // in "Roboto Bold", all end at Quicksand Regular.
    const std::pair<juce::String, const char*> cases[] {
        { "Robot Bold", "Roboto Bold" },
        { "Robot Medium", "Roboto Medium" },
        { "Robot Medium Italic", "Roboto Medium Italic" },
        { "Robot Regular", "Roboto Regular" },
        { "Robot Bold Italic", "Roboto Bold Italic" },
        { "DSEG7ClassicMini Regular", "DSEG7 Classic Bold" },
        { "DSEG14ClassicMini Regular", "DSEG14 Classic Mini Regular" },
        { "Arrows", "League Spartan Bold" },
        { "Nevis", "League Spartan Bold" },
        { "Refusetr", "League Spartan Bold" },
        { "Kanit Regular", "Kanit Regular" },
        { "Kanit Medium", "Kanit Medium" },
        { "Kanit Bold", "Kanit Bold" },
        { "Kanit SemiBold", "Kanit SemiBold" },
        { "Kanit Black", "Kanit Black" },
        { "Claire Hand Regular", "Comic Neue Regular" },
        { "Claire Hand Bold", "Comic Neue Bold" },
        { "Norican", "Norican Regular" },
        { "Gloria", "Gloria Hallelujah Regular" },
        { "robot bold", "Quicksand Regular" },
        { "Robot Bold ", "Quicksand Regular" },
        { "Roboto Bold", "Quicksand Regular" },
        { juce::Font::getDefaultSansSerifFontName(), "Quicksand Regular" },
    };

    VnCLAF_Base look;

    for (const auto& [name, face] : cases)
        for (const auto style : { juce::Font::plain, juce::Font::bold })
        {
            // Bold is asked for as well as plain and must give the same face, since the weight is
            // part of the name.
            const auto typeface = look.getTypefaceForFont ({ name, 12.0f, style });
            EXPECT_EQ (typeface->getName() + " " + typeface->getStyle(), face) << name;
        }
}

TEST (DefaultLookScope, TextsDrawnEarlierInAnotherFaceLeaveNoTrace)
{
    for (const auto* name : { "Robot Medium", "Any other name" })
    {
        const auto renderByName = [name] { return renderTexts ({ name, 30.0f, juce::Font::bold }); };
        // This font is built from the typeface itself, so the default look has no say in it. It is
        // not bold, while the one found by name is, so the style must not change the drawing
        // either.
        const auto expected = renderTexts (juce::Font (EmbeddedFonts::createTypeface (name)).withHeight (30.0f));

        OtherLook other;
        juce::LookAndFeel::setDefaultLookAndFeel (&other);
        // This also draws the same texts once in the other face, so that anything kept from it
        // could turn up in the drawing below. If the two faces looked alike, the test would prove
        // nothing.
        ASSERT_FALSE (looksTheSame (renderByName(), expected));

        // The look is declared before its scope and so outlives it, as locals are destroyed in
        // reverse order.
        Kestrune_CLAF_Main look;
        const DefaultLookScope scope (look);
        EXPECT_TRUE (looksTheSame (renderByName(), expected)) << name;
    }
}

TEST (DefaultLookScope, TheDefaultPassesToTheScopeThatRemains)
{
    for (const auto firstToGo : { 0, 1 })
    {
        Kestrune_CLAF_Main looks[2];
        // Plain locals could end in one order only; optionals let the older scope go first too.
        // When scope 0 goes first the default stays at looks[1], and when scope 1 goes first it
        // falls back to looks[0].
        std::optional<DefaultLookScope> scopes[2];
        scopes[0].emplace (looks[0]);
        scopes[1].emplace (looks[1]);
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &looks[1]);

        scopes[firstToGo].reset();
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &looks[1 - firstToGo]);

        scopes[1 - firstToGo].reset();
        // JUCE always returns some default look, so the check is on its type: with no scope left
        // it must not be a VnCLAF_Base.
        EXPECT_EQ (dynamic_cast<VnCLAF_Base*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    }
}
