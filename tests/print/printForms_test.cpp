#include "print/printForms.h"

#include <gtest/gtest.h>

#include "printFixture.h"
#include "data/pagesAndAlternatives.h"
#include "print/printOptions.h"

namespace print_test {
namespace {

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // After the last CR LF, start is one past it, which equals the size just when nothing trails; an
  // empty printout passes too, with 0. A fatal assertion can't be used in a function that returns
  // a value.
  EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
  return lines;
}

// The printout cut into its forms (22 rows each) and what follows each one.
struct Forms {
  std::vector<std::vector<std::string>> forms;
  std::vector<std::string> separators;  // "6 empty" or "form feed"
  std::vector<std::string> rest;
};

// Takes 22 lines at a time and looks at what follows for the gap. A printout of 22 + 6 + 22 + 1 +
// 22 + 6 + 1 = 80 lines gives three forms, three separators and one line of rest. A form with
// neither gap after it still counts but ends the loop, so separators may be one shorter than
// forms.
Forms Cut(const std::vector<std::string>& lines) {
  Forms f;
  size_t i = 0;
  while (i + 22 <= lines.size()) {
    f.forms.emplace_back(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i + 22));
    i += 22;
    if (i < lines.size() && lines[i] == "\f") {
      f.separators.push_back("form feed");
      i += 1;
    } else if (i + 6 <= lines.size() && std::all_of(lines.begin() + static_cast<long>(i),
                                                    lines.begin() + static_cast<long>(i + 6),
                                                    [](const std::string& l) { return l.empty(); })) {
      f.separators.push_back("6 empty");
      i += 6;
    } else {
      break;
    }
  }
  f.rest.assign(lines.begin() + static_cast<long>(i), lines.end());
  return f;
}

// Adds a third screen with one field to the editor's test image. Two forms share a page, so the
// odd count leaves the last page half filled. The count in the header has to be raised together
// with the list.
description::DescriptionImage ThreeScreens() {
  auto image = editor_test::EditorImage();
  description::ScreenImage third;
  third.maxPages = 1;
  third.maxAlternatives = 1;
  third.texts[0] = {"THIRD", 0, 5};
  third.cards[0] = {"T1", 1};
  description::FieldImage f;
  f.name = "LAST";
  f.widthAndRequired = 6;
  f.column = 30;
  f.row = 12;
  third.fields.push_back(f);
  image.screens.push_back(third);
  image.header.screenCountWord = 3;
  return image;
}

struct FormsTest : PrintTest {
  print::PrintSettings settings;
  void Dialogue(std::string_view keys) {
    input->Type(keys);
    print::SelectPrintOptions(*ctx, *test.machine.printer, "C:\\DATA\\RUN1", "C:\\DATA", settings);
  }
};

TEST_F(FormsTest, BlankFormsOfThreeScreensTwoToAPage) {
  Load(ThreeScreens());
  // This value must stay off the paper: with N, the 24 columns after the FILE label are expected
  // blank.
  Page(1).SetText("C:\\DATA\\RUN1/7");
  Dialogue("FN");
  ASSERT_EQ(printer->printouts.size(), 1u);
  const Forms f = Cut(SplitLines(printer->printouts[0]));
  ASSERT_EQ(f.forms.size(), 3u);
  EXPECT_EQ(f.separators, (std::vector<std::string>{"6 empty", "form feed", "6 empty"}));
  EXPECT_EQ(f.rest, std::vector<std::string>{"\f"});  // the dialogue's form feed
  for (int s = 0; s < 3; ++s) {
    const auto& form = f.forms[static_cast<size_t>(s)];
    for (const auto& line : form) EXPECT_EQ(line.size(), 80u);
    EXPECT_NE(form[0].find("Screen:   " + std::to_string(s + 1) + " of    3"), std::string::npos) << form[0];
  }
  // Labels, fixed texts, no values and no default texts.
  EXPECT_EQ(f.forms[0][5].substr(12, 30), "FILE :" + std::string(24, ' '));
  EXPECT_EQ(f.forms[0][7].substr(12, 10), "ROWS :    ");
  EXPECT_NE(f.forms[1][4].find("ZONES"), std::string::npos);
  EXPECT_NE(f.forms[2][11].find("LAST :"), std::string::npos);
}

// A form as printed: rows 1 to 22 of 80 characters, blank but for the texts
// at their columns and rows.
struct Placed {
  std::string text;
  int column;
  int row;
};
std::string Form(std::initializer_list<Placed> texts) {
  std::vector<std::string> rows(22, std::string(80, ' '));
  for (const Placed& p : texts)
    rows[static_cast<size_t>(p.row - 1)].replace(static_cast<size_t>(p.column - 1), p.text.size(), p.text);
  return Plain(rows);
}

// Each blank form names the section of its own screen (screen 1 BASICS,
// screens 2 and 3 ZONING), whatever section is current; the current one is
// kept.
TEST_F(FormsTest, BlankFormsEachWithItsOwnSectionByteForByte) {
  Load(ThreeScreens());
  data->currentSection = 1;
  Dialogue("FN");
  ASSERT_EQ(printer->printouts.size(), 1u);
  const std::string expected =
      Form({{"Screen:   1 of    3", 62, 1}, {"  Sect: BASICS", 62, 4}, {"GENERAL", 37, 5}, {"FILE :", 13, 6},
            {"ROWS :", 13, 8}}) +
      Plain({"", "", "", "", "", ""}) +
      Form({{"Screen:   2 of    3", 62, 1}, {"Zone  :   1 of    1", 62, 2}, {"Room  :   1 of    1", 62, 3},
            {"  Sect: ZONING", 62, 4}, {"ZONES", 2, 5}, {"TEMP :", 13, 6}, {"KIND :", 43, 6}, {"SIZE :", 13, 9},
            {"NOTE :", 13, 11}}) +
      Plain({kPageEnd}) +
      Form({{"Screen:   3 of    3", 62, 1}, {"  Sect: ZONING", 62, 4}, {"THIRD", 38, 5}, {"LAST :", 23, 12}}) +
      Plain({"", "", "", "", "", ""}) + Plain({kPageEnd});
  EXPECT_EQ(printer->printouts[0], expected);
  EXPECT_EQ(data->currentSection, 1);
}

TEST_F(FormsTest, FormsWithDataOfTwoAlternativesWithPages) {
  ASSERT_TRUE(data::AddAlternative(*data, true, false));
  data::Alternative& second = *data::AlternativeAt(*data, 2, 2);
  for (int added = 1; added <= 2; ++added) {
    int page = second.PageCount();
    ASSERT_TRUE(data::AddPage(*data, 2, second, page, false, false));
  }
  ASSERT_EQ(second.PageCount(), 3);
  for (int p = 1; p <= 3; ++p) data::PageAt(second, p)->SetText(std::to_string(20 + p));
  data::PageAt(*data::AlternativeAt(*data, 2, 1), 1)->SetText("11");
  // The position is set apart from where printing ends, page 3 of alternative 2, so the checks at
  // the end notice if it isn't put back.
  second.currentPage = 2;
  data->currentAlternative = 1;
  data->currentSection = 1;

  Dialogue("FY");
  ASSERT_EQ(printer->printouts.size(), 1u);
  const Forms f = Cut(SplitLines(printer->printouts[0]));
  // Alternative 1: screens 1 and 2; alternative 2: screen 2's three pages.
  ASSERT_EQ(f.forms.size(), 5u);
  EXPECT_EQ(f.separators, (std::vector<std::string>{"6 empty", "form feed", "6 empty", "form feed", "6 empty"}));
  EXPECT_EQ(f.rest, std::vector<std::string>{"\f"});
  EXPECT_NE(f.forms[0][0].find("Screen:   1"), std::string::npos);
  EXPECT_EQ(f.forms[1][5].substr(19, 8), "11      ");
  for (int p = 1; p <= 3; ++p) {
    // Forms 0 and 1 belong to alternative 1, so page p is at index 1 + p: page 1 at index 2, with
    // the text 21.
    const auto& form = f.forms[static_cast<size_t>(1 + p)];
    EXPECT_NE(form[0].find("Screen:   2"), std::string::npos);
    EXPECT_NE(form[1].find("Zone  :   2 of    2"), std::string::npos) << form[1];
    EXPECT_NE(form[2].find("Room  :   " + std::to_string(p) + " of    3"), std::string::npos) << form[2];
    EXPECT_EQ(form[5].substr(19, 8), std::to_string(20 + p) + "      ");
  }
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(second.currentPage, 2);
  EXPECT_EQ(data->currentSection, 1);
}

TEST_F(FormsTest, EscStopsFormsAndGivesThePositionBack) {
  ASSERT_TRUE(data::AddAlternative(*data, true, false));
  data->currentAlternative = 2;
  data->currentSection = 1;
  data::Alternative& first = *data::AlternativeAt(*data, 2, 1);
  first.currentPage = 1;
  // Screen 1 is printed whole; Esc arrives while screen 2's rows are copied.
  input->Type("FY").Idle(22 + 5).Key(27);
  print::SelectPrintOptions(*ctx, *test.machine.printer, "C:\\DATA\\RUN1", "C:\\DATA", settings);
  ASSERT_EQ(printer->printouts.size(), 1u);
  const auto lines = SplitLines(printer->printouts[0]);
  const Forms f = Cut(lines);
  EXPECT_EQ(f.forms.size(), 1u);
  EXPECT_EQ(f.separators, std::vector<std::string>{"6 empty"});
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_LT(lines.size(), 22u + 6 + 22 + 1);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(data->currentSection, 1);
}

TEST_F(FormsTest, FieldHelpPrintedElevenLinesAFieldWithoutFormFeed) {
  Dialogue("HP");
  ASSERT_EQ(printer->printouts.size(), 1u);
  std::string expected;
  // A field takes eleven CR LF: its name, the help text, four empty lines, the last help line and
  // four more empty lines. Unlike the forms, nothing follows the last field.
  for (const char* name : {"FILE", "ROWS", "TEMP", "KIND", "SIZE", "NOTE"})
    expected += std::string(name) + " -\r\nHelp for " + name + "\r\n\r\n\r\n\r\n\r\nlast help line\r\n\r\n\r\n\r\n\r\n";
  EXPECT_EQ(printer->printouts[0], expected);
}

TEST_F(FormsTest, FieldHelpBrowsedWithHomeAndPgDnOverAndOver) {
  auto shows = [this](const std::string& name, int screen) {
    input->Check([=, this] {
      EXPECT_NE(Text(1).find(name), std::string::npos) << Text(1);
      EXPECT_EQ(Text(1, 68, 77), " Screen " + std::to_string(screen) + " ");
      EXPECT_EQ(Text(2, 3, 11 + name.size()), "Help for " + name);
    });
  };
  input->Key('H');
  input->Check([this] {
    EXPECT_EQ(Text(5, 25, 73), "Print Field Help to Screen or Printer  (S or P) :");
    EXPECT_EQ(Text(17, 3, 40), "S-Browse the field help on the screen.");
    EXPECT_EQ(tk.mouseRows, (ui::KeySet{17, 19, 25}));
  });
  input->Key(13);
  input->Check([this] {
    EXPECT_NE(Text(24).find("PRINTING HELP SCREENS"), std::string::npos);
    EXPECT_NE(Text(25).find("Home-first screen  PgDn-next screen"), std::string::npos);
  });
  shows("FILE", 1);
  input->Extended(scan::kPgDn), shows("ROWS", 1);
  input->Extended(scan::kPgDn), shows("TEMP", 2);
  input->Extended(scan::kHome), shows("FILE", 1);
  for (int i = 0; i < 5; ++i) input->Extended(scan::kPgDn);
  shows("NOTE", 2);
  input->Extended(scan::kPgDn), shows("FILE", 1);  // past the last: the first again
  input->Key(27);
  print::SelectPrintOptions(*ctx, *test.machine.printer, "C:\\DATA\\RUN1", "C:\\DATA", settings);
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(Printed(), "");
}

}  // namespace
}  // namespace print_test
