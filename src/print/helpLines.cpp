/*
 * Holds the fixed texts of the printing dialogues, six lines to a set, and passes the chosen set
 * to the description box.
 */
#include "helpLines.h"

namespace print {

// The header's extern declarations give these const objects external linkage; without that include
// they would be local to this file.
const ui::DescriptionLines kMainChoiceHelp{
    "I-Print the input data with the current input file name.",
    "O-Print the output data with the current input file name.",
    "F-Print a copy of each screen with or without the current data.",
    "H-Print a copy of each help screen.",
    "E-Print a copy of the error file (ERRORS.PRN).",
    "",
};
// Only text: the keys taken are listed in PrintFieldHelp. The empty strings fix the row of each
// choice, and the mouse rows there depend on S being second and P fourth.
const ui::DescriptionLines kFieldHelpChoiceHelp{
    "", "S-Browse the field help on the screen.", "", "P-Print the field help to the printer", "", "",
};
const ui::DescriptionLines kPrinterReadyHelp{
    "",
    "When the printer is ready, press return.",
    "note: Press <Esc> to cancel the print.",
    "",
    "Enter new page size.  Default is 66.",
    "",
};
const ui::DescriptionLines kFormsHelp{
    "Y-Print each screen, alternative and page with the current data.",
    "  If no input file name or data has been entered, each screen will",
    "  print with the default values.",
    "",
    "N-Print each screen with no data.",
    "    note: Can be used as an input form.",
};
const ui::DescriptionLines kScreenOrPrinterHelp{
    "",
    "S-Print selected data to the screen.",
    "",
    "P-Print selected data to the printer",
    "  note: Make sure that the printer is ready.",
    "",
};

void ShowHelpLines(ui::Toolkit& tk, const ui::DescriptionLines& lines) { ui::ShowDescriptionBox(tk, lines, "", 1); }

}  // namespace print
