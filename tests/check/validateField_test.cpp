#include "check/validateField.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor/editorFixture.h"

namespace editor_test {
namespace {

using root::RootBlock;

using check::FieldCheck;

struct ValidateTest : EditorTest {
  description::ProgramDescription d = TwoScreens();

  // A field on the second screen, where nothing is a file name.
  description::FieldDef& Second(description::FieldDef field) {
    d.screens[1].fields = {std::move(field)};
    d.screens[1].fieldCount = 1;
    return d.screens[1].fields[0];
  }
  // The message, or "passed", as the field editor checks the field; an
  // accepted name becomes the data file name, as the field editor keeps it.
  // The check of all input (no file names) must agree on other fields.
  std::string Outcome(const description::FieldDef& field, const std::string& text, FieldCheck check = {}) {
    check.metricUnits = root.Get(RootBlock::metricUnits) != 0;
    const auto current = root.Get(RootBlock::dataFileName);
    const check::FieldVerdict verdict =
        check::ValidateField(d, field, text, check, {test.machine.files, current.View()});
    if (verdict.acceptedName) root.Set(RootBlock::dataFileName, verdict.acceptedName->View());
    if (!check::IsFileNameField(d, field)) {
      EXPECT_EQ(check::ValidateValue(d, field, text, check), verdict) << text;
    }
    return verdict.Failed() ? *verdict.fault : "passed";
  }
};

TEST_F(ValidateTest, NumbersAgainstTheLimitsOfTheUnitsInForce) {
  auto field = Field("TEMP", 10, 20, 5);
  field.lowLimit = R(0), field.highLimit = R(100);
  field.lowLimitMetric = R(-10), field.highLimitMetric = R(40);
  field.warningLow = R(10), field.warningHigh = R(90);
  field.warningLowMetric = R(0), field.warningHighMetric = R(30);
  const auto& f = Second(field);

  struct Case {
    bool metricValues, warnings;
    uint8_t metricUnits;
    bool interactive;
    std::string text;
    std::string outcome;
  };
  const std::string invalid = "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : 0 TO 100";
  const std::string ignore = " EXCEEDED.  PRESS <Tab> TO IGNORE.";
  for (const Case& c : {
           Case{false, false, 0, true, "100", "passed"},
           Case{false, false, 0, true, "0", "passed"},
           Case{false, false, 0, true, "", "passed"},
           Case{false, false, 0, true, "100.5", "HIGH LIMIT OF 100 EXCEEDED."},
           Case{false, false, 0, true, "-1", "LOW LIMIT OF 0 EXCEEDED."},
           Case{false, false, 0, true, "12A", invalid},
           Case{false, false, 1, true, "41", "passed"},  // no metric values: English limits
           Case{true, false, 1, true, "41", "HIGH LIMIT OF 40 EXCEEDED."},
           Case{true, false, 1, true, "-10.5", "LOW LIMIT OF -10 EXCEEDED."},
           Case{true, false, 1, true, "12A", invalid},  // the hint stays English
           Case{true, false, 0, true, "41", "passed"},
           Case{false, true, 0, true, "5", ("WARNING LOW LIMIT OF 10" + ignore)},
           Case{false, true, 0, true, "95", ("WARNING HIGH LIMIT OF 90" + ignore)},
           Case{false, true, 0, true, "150", ("WARNING HIGH LIMIT OF 90" + ignore)},
           Case{false, true, 0, true, "90", "passed"},
           Case{false, true, 0, false, "95", "passed"},  // the bulk check: hard limits only
           Case{false, true, 0, false, "150", "HIGH LIMIT OF 100 EXCEEDED."},
           Case{true, true, 1, true, "31", ("WARNING HIGH LIMIT OF 30" + ignore)},
           Case{true, true, 1, true, "-1", ("WARNING LOW LIMIT OF 0" + ignore)},
           Case{true, true, 1, false, "39", "passed"},
       }) {
    d.hasMetricValues = c.metricValues;
    d.hasWarningLimits = c.warnings;
    root.Set(RootBlock::metricUnits, c.metricUnits);
    EXPECT_EQ(Outcome(f, c.text, {1, c.interactive, true}), c.outcome)
        << c.text << " metric values " << c.metricValues << " warnings " << c.warnings << " units "
        << int(c.metricUnits) << " interactive " << c.interactive;
  }
}

TEST_F(ValidateTest, LimitFormsAndWhenNumbersAreNotChecked) {
  auto fine = Field("RATIO", 10, 20, 5);
  fine.lowLimit = R(0.0625), fine.highLimit = R(2.5);
  const auto& f = Second(fine);
  // Long form for limits, short form (3 decimals) for the hint.
  EXPECT_EQ(Outcome(f, "0"), "LOW LIMIT OF 0.0625 EXCEEDED.");
  EXPECT_EQ(Outcome(f, "X"), "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : 0.063 TO 2.5");
  EXPECT_EQ(Outcome(f, "X", {1, true, false}), "passed");  // limit checks off

  // Limits the wrong way round: both comparisons fail, the second one speaks.
  auto crossed = Field("CROSS", 10, 20, 5);
  crossed.lowLimit = R(10), crossed.highLimit = R(5);
  EXPECT_EQ(Outcome(Second(crossed), "7"), "HIGH LIMIT OF 5 EXCEEDED.");

  // English limits both zero: no number check, in either unit system.
  auto metricOnly = Field("DEPTH", 10, 20, 5);
  metricOnly.lowLimitMetric = R(1), metricOnly.highLimitMetric = R(2);
  const auto& m = Second(metricOnly);
  d.hasMetricValues = 1;
  for (uint8_t units : {0, 1}) {
    root.Set(RootBlock::metricUnits, units);
    EXPECT_EQ(Outcome(m, "ABC"), "passed") << int(units);
    EXPECT_EQ(Outcome(m, "99"), "passed") << int(units);
  }

  // Warning limits 0 and 0: every positive value draws the high warning.
  auto unwarned = Field("LOAD", 10, 20, 5);
  unwarned.highLimit = R(100);
  const auto& u = Second(unwarned);
  d.hasMetricValues = 0;
  root.Set(RootBlock::metricUnits, 0);
  d.hasWarningLimits = 1;
  EXPECT_EQ(Outcome(u, "3"), "WARNING HIGH LIMIT OF 0 EXCEEDED.  PRESS <Tab> TO IGNORE.");
  EXPECT_EQ(Outcome(u, "0"), "passed");
  EXPECT_EQ(Outcome(u, "3", {1, false, true}), "passed");
}

TEST_F(ValidateTest, ChoicesRequiredAndTheLetterM) {
  auto kind = Field("KIND", 5, 20, 5);
  Choices(kind, {"AB", "CD"});
  const auto& k = Second(kind);
  EXPECT_EQ(Outcome(k, "AB"), "passed");
  EXPECT_EQ(Outcome(k, "cd"), "passed");  // compared in capitals
  EXPECT_EQ(Outcome(k, "ABC"), "INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
  EXPECT_EQ(Outcome(k, "A"), "INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
  EXPECT_EQ(Outcome(k, ""), "passed");

  // The letter M accepts anything in field 1 (not the file name), nowhere else.
  d.firstFieldLetterM = 1;
  EXPECT_EQ(Outcome(k, "MAX"), "passed");
  EXPECT_EQ(Outcome(k, "MAX", {2, true, true}), "INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
  EXPECT_EQ(Outcome(d.screens[0].fields[0], "C:\\DATA\\M.X"), "DO NOT ENTER AN EXTENSION.  PROGRAM USES .DAT");
  d.firstFieldLetterM = 0;

  auto member = Field("WALL", 8, 20, 5);
  Choices(member, {"[WALLS"});
  EXPECT_EQ(Outcome(Second(member), "ANYTHING"), "passed");

  struct Case {
    bool choices, limits, required;
    const char* outcome;
  };
  for (const Case& c : {Case{true, false, true, "SIZE IS REQUIRED.  PRESS 'F3' FOR CHOICES."},
                        Case{false, false, true, "SIZE IS REQUIRED."},
                        Case{false, true, true, "SIZE IS REQUIRED.  ENTER : 1.5 TO 100"},
                        Case{true, true, false, "passed"}}) {
    auto size = Field("SIZE", 5, 20, 5);
    size.widthAndRequired = static_cast<uint8_t>(5 | (c.required ? 0x80 : 0));
    if (c.choices) Choices(size, {"S", "L"});
    if (c.limits) size.lowLimit = R(1.5), size.highLimit = R(100);
    EXPECT_EQ(Outcome(Second(size), ""), c.outcome) << c.choices << c.limits << c.required;
  }
  auto longName = Field(std::string(60, 'N'), 5, 20, 5);
  longName.widthAndRequired = 5 | 0x80;
  longName.lowLimit = R(1.5), longName.highLimit = R(100);
  EXPECT_EQ(Outcome(Second(longName), ""), (std::string(60, 'N') + " IS REQUIRED.  ENTER : 1.5").substr(0, 80));

  auto& file = d.screens[0].fields[0];
  file.widthAndRequired |= 0x80;
  EXPECT_EQ(Outcome(file, ""), "FILE IS REQUIRED.  PRESS 'F3' FOR CHOICES.");
}

TEST_F(ValidateTest, FileNamesAreTriedOnTheDisk) {
  std::ofstream(drive / "DATA/OLD.DAT") << "x";
  std::filesystem::create_directory(drive / "DATA/FOLDER.DAT");
  const auto& file = d.screens[0].fields[0];
  struct Case {
    const char* text;
    const char* outcome;
  };
  for (const Case& c : {Case{"C:\\DATA\\RUN.1", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .DAT"},
                        Case{"C:\\MY.DIR\\RUN", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .DAT"},
                        Case{"C:\\DATA\\MY RUN", "DO NOT ENTER SPACES IN A FILE NAME."},
                        Case{"C:\\DATA\\OLD", "FILE ALREADY EXISTS.  LOAD BY PRESSING F3"},
                        Case{"C:\\DATA\\FOLDER", "FOLDER.DAT IS A DIRECTORY.  ENTER ANOTHER NAME"},
                        Case{"C:\\NODIR\\RUN", "INVALID FILE NAME."},
                        Case{"C:\\DATA\\LONGERTHAN8", "INVALID FILE NAME."}}) {
    root.Set(RootBlock::dataFileName, "C:\\DATA\\BEFORE");
    EXPECT_EQ(Outcome(file, c.text), c.outcome) << c.text;
    EXPECT_EQ(root.Get(RootBlock::dataFileName), "C:\\DATA\\BEFORE") << c.text;
  }

  // A new name is accepted and kept; the probe file does not stay.
  EXPECT_EQ(Outcome(file, "c:\\data\\run1"), "passed");
  EXPECT_EQ(root.Get(RootBlock::dataFileName), "C:\\DATA\\RUN1");
  EXPECT_FALSE(HostFileExists("DATA/RUN1.DAT"));

  // The current name is accepted without looking at the disk, where it exists.
  root.Set(RootBlock::dataFileName, "C:\\DATA\\OLD");
  EXPECT_EQ(Outcome(file, "C:\\DATA\\OLD"), "passed");
  EXPECT_TRUE(HostFileExists("DATA/OLD.DAT"));

  // The same text on another screen is no file name.
  auto plain = Field("NAME", 20, 20, 5);
  EXPECT_EQ(Outcome(Second(plain), "C:\\DATA\\RUN.1"), "passed");
}

}  // namespace
}  // namespace editor_test
