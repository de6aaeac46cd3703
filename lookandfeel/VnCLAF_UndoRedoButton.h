#pragma once

#include "lookandfeel/HeaderButtonLook.h"
#include "lookandfeel/Icons.h"

/** The undo and redo buttons: a curved arrow, mirrored for the component ID "undo". */
class VnCLAF_UndoRedoButton final : public HeaderButtonLook
{
public:
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;

private:
    const juce::Path redoArrow = Icons::redoArrow();
};
