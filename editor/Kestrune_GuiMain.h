#pragma once

#include "core/engine/MeterTaps.h"
#include "editor/panels/CrossBandPanel.h"
#include "editor/panels/Kestrune_3BandEqPanel.h"
#include "editor/panels/Kestrune_BandMainAndFxPanel.h"
#include "editor/panels/Kestrune_InOutPanel.h"
#include "editor/panels/Kestrune_MasterFxPanel.h"
#include "lookandfeel/Kestrune_CLAF_MenuButton.h"
#include "lookandfeel/VnCLAF_AB_CompareButton.h"
#include "lookandfeel/VnCLAF_CompareCopyPasteButton.h"
#include "lookandfeel/VnCLAF_PresetNameLabel.h"
#include "lookandfeel/VnCLAF_UndoRedoButton.h"

/** The component IDs by which the editor tells the header's buttons apart. */
namespace HeaderId
{
constexpr auto menu = "menu";
constexpr auto preset = "preset";
constexpr auto previousPreset = "preset_left";
constexpr auto nextPreset = "preset_right";
constexpr auto undo = "undo";
constexpr auto redo = "redo";
constexpr auto compare = "comparebutton";
constexpr auto copySnapshot = "snapshot_copypaste";
} // namespace HeaderId

/** The panel that fills the editor: the header, the frame and the seven sections inside it. */
class Kestrune_GuiMain final : public Kestrune_GuiCommon
{
public:
    /** The button listener hears the header and the bands' switches, the label listener every move of a slot. */
    Kestrune_GuiMain (VnParamBase&, juce::Button::Listener&, juce::Label::Listener&, const juce::Value& presetName);

    /** Hands a context menu's argument to the slot that the two words name, if they name one. */
    void routeGuiMessage (const juce::String& bandName, const juce::String& slotWord, const juce::String& argument);

    void setMeterLevels (const MeterLevels&);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void addHeader (juce::Button::Listener&);
    void updateCopyButtonText();
    void layOutSections();
    void layOutHeader();
    void paintFrame (juce::Graphics&) const;
    void paintNames (juce::Graphics&) const;

    /** A share of the width that stays visible in the smallest window. */
    int gap (float fraction) const noexcept { return std::max (proportionOfWidthInt (fraction), 2); }
    juce::Rectangle<int> headerCell (int x, int width) const noexcept;

    static constexpr float frameWidthFraction = 0.008f;

    Kestrune_CLAF_MenuButton menuButtonLookAndFeel;
    VnCLAF_PresetNameLabel presetNameLookAndFeel;
    VnCLAF_UndoRedoButton undoRedoLookAndFeel;
    VnCLAF_AB_CompareButton compareLookAndFeel;
    VnCLAF_CompareCopyPasteButton copyLookAndFeel;

    std::array<std::unique_ptr<Kestrune_BandMainAndFxPanel>, numBands> bandColumns;
    CrossBandPanel crossBandPanel;
    Kestrune_InOutPanel inOutPanel;
    Kestrune_3BandEqPanel eqPanel;
    Kestrune_MasterFxPanel masterFxPanel;

    juce::TextButton compareButton, copyButton;
    juce::TextButton versionButton, menuButton, presetButton, previousButton, nextButton;
    juce::TextButton undoButton, redoButton;
    juce::Label presetNameLabel;
};
