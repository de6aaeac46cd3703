#pragma once

#include "lookandfeel/HeaderButtonLook.h"

/** The button that copies one A/B snapshot to the other: a plain header button. */
class VnCLAF_CompareCopyPasteButton final : public HeaderButtonLook
{
};
