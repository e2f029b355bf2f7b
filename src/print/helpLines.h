// The help lines the printing dialogues show in the box at the bottom of the
// screen (rows 15 to 22), one set per question.
#pragma once

#include "ui/descriptionBox.h"
#include "ui/toolkit.h"

namespace print {

extern const ui::DescriptionLines kMainChoiceHelp;
extern const ui::DescriptionLines kFieldHelpChoiceHelp;
extern const ui::DescriptionLines kPrinterReadyHelp;
extern const ui::DescriptionLines kFormsHelp;
extern const ui::DescriptionLines kScreenOrPrinterHelp;

// The set in the box, every other line of the box blank.
void ShowHelpLines(ui::Toolkit& tk, const ui::DescriptionLines& lines);

}  // namespace print
