#include "export/markSelections.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/faultyHostFiles.h"
#include "ui/dosTree.h"
#include "ui/toolkitFixture.h"

namespace {

namespace fs = std::filesystem;

// One selection of a list file: its text, key and data lines.
struct Selection {
  std::string text, key;
  std::vector<std::string> data;
};

// Builds the list layout: two header lines, then for each selection its text, its key, its data
// lines and a closing "end tai". That last line is what tells a complete selection from a cut one.
std::vector<std::string> ListLines(const std::vector<Selection>& selections) {
  std::vector<std::string> lines = {"LOADS: SAMPLE", "CASE/ZONE   HEATING   COOLING"};
  for (const Selection& s : selections) {
    lines.push_back(s.text);
    lines.push_back(s.key);
    lines.insert(lines.end(), s.data.begin(), s.data.end());
    lines.push_back("end tai");
  }
  return lines;
}

struct MarkTest : testing_support::ToolkitTest {
  testing_support::DosTree tree;
  // Counts the calls of the dialogue's viewRunOutput callback.
  int viewed = 0;

  void SetUp() override {
    ToolkitTest::SetUp();
    test.machine.files = tree.FileSystem();
  }
  fs::path Host(const std::string& name) const { return fs::path(tree.c.Path()) / name; }
  void WriteList(const std::vector<std::string>& lines, const std::string& ending = "\x1a") {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    std::ofstream(Host("RUN.tai"), std::ios::binary) << text << ending;
  }
  void WriteList(const std::vector<Selection>& selections) { WriteList(ListLines(selections)); }
  void Run() {
    exports::SelectionDialogue dialogue;
    dialogue.listFile = "C:\\RUN.tai";
    dialogue.enterDataDirectory = [this] { (void)test.machine.files.ChangeDirectory("C:\\"); };
    dialogue.viewRunOutput = [this] { ++viewed; };
    exports::MarkSelections(tk, test.machine.files, dialogue);
    EXPECT_TRUE(input->Exhausted()) << "keys left over: the dialogue ended early";
  }
  bool ListDeleted() const { return !fs::exists(Host("RUN.tai")); }
  // The export files left, as "NAME.TAV" (the file system keeps names in
  // capitals), and one file's text.
  std::vector<std::string> ExportFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(tree.c.Path()))
      if (entry.path().extension() == ".TAV") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Host(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Rows of the list box: 4 to 18.
  std::string Entry(int row) const {
    std::string t = Text(row, 3, 79);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
};

// The first and third selections share the key AHU with a ZONES selection between them, so both
// grouping and list order can be checked. The first text carries trailing blanks, and the second
// selection has two data lines.
const std::vector<Selection> kThree = {
    {"CASE 1 MAIN OFFICE   ", "AHU", {"CASE 1/MAIN OFFICE/100/200"}},
    {"  OPEN OFFICE", "ZONES", {"CASE 1/OPEN OFFICE/80/150", "SECOND LINE"}},
    {"CASE 2 ANNEX", "AHU", {"CASE 2/ANNEX/50/60"}},
};

TEST_F(MarkTest, TheDialogueAndLeavingWithoutMarksWritesNothing) {
  for (const char* leave : {"Esc", "F10"}) {
    WriteList(kThree);
    // Taken before the dialogue opens, to check that it puts the screen back.
    const std::string before = Screen();
    input->Check([&] {
      EXPECT_EQ(Text(1, 23, 57), "MARK SELECTIONS TO BE PASSED TO TAV");
      EXPECT_EQ(Text(2, 4, 16), "LOADS: SAMPLE");
      EXPECT_EQ(Attrs(2, 4, 16), std::string(13, 'D'));
      EXPECT_EQ(Text(3, 4, 13), "CASE/ZONE ");
      EXPECT_EQ(Entry(4), " CASE 1 MAIN OFFICE");  // trailing blanks removed
      EXPECT_EQ(Attrs(4, 4, 10), "AAAAAAA");          // the bar on the first entry
      EXPECT_EQ(Entry(5), "   OPEN OFFICE");
      EXPECT_EQ(Entry(6), " CASE 2 ANNEX");
      EXPECT_EQ(Text(21, 1, 31), "The TAV FLAG was set to (Y)es. ");
      EXPECT_NE(Text(23).find("F2-mark  F3-unmark  M-mark all selections  U-unmark all selections"), std::string::npos);
      EXPECT_NE(Text(24).find("F9-view output  Esc-exit without passing selections to tav"), std::string::npos);
      EXPECT_EQ(Text(25, 1, 72), "\x18 \x19 Home End PgUp PgDn-move  F10-pass marked selections to tav then exit");
    });
    // 27 is Esc and the extended code 68 is F10. With nothing marked, both leave without the
    // closing message, so no further key is queued.
    if (std::string(leave) == "Esc") input->Key(27); else input->Extended(68);
    Run();
    EXPECT_TRUE(ListDeleted()) << leave;
    EXPECT_TRUE(ExportFiles().empty()) << leave;
    EXPECT_EQ(Screen(), before) << leave;
    EXPECT_EQ(tk.list.Count(), 0);
  }
}

TEST_F(MarkTest, MarkedSelectionsOfOneKeyShareOneFileInListOrder) {
  WriteList(kThree);
  input->Extended(60).Extended(80).Extended(80).Extended(60);  // F2 Down Down F2
  input->Check([&] {
    EXPECT_EQ(Entry(4), ">CASE 1 MAIN OFFICE<");
    EXPECT_EQ(Entry(6), ">CASE 2 ANNEX<");
  });
  // Two selections are marked but only one file is named, and row 3 stays blank, because they
  // share a key.
  input->Extended(68).Check([&] {
    EXPECT_EQ(Text(1, 1, 44), "The following TAV files are being written...");
    EXPECT_EQ(Text(2, 5, 11), "AHU.TAV");
    EXPECT_EQ(Text(3, 5, 11), "       ");
    EXPECT_NE(Text(23).find("strike any key to continue"), std::string::npos);
  });
  // Answers the "strike any key" prompt, without which the dialogue would still be waiting.
  input->Key(' ');
  Run();
  EXPECT_EQ(ExportFiles(), std::vector<std::string>{"AHU.TAV"});
  // The key appears once, and the unmarked ZONES selection between the two is left out.
  EXPECT_EQ(Read("AHU.TAV"), "AHU\r\nCASE 1/MAIN OFFICE/100/200\r\nCASE 2/ANNEX/50/60\r\n");
  EXPECT_TRUE(ListDeleted());
}

TEST_F(MarkTest, ClicksMoveTheBarOnlyAndMarkAllStartsAtTheTop) {
  WithMouse();
  WriteList(kThree);
  // List entries start at row 4, so a click on row 5 reaches entry 2.
  input->Click(20, 5).Extended(60);  // the bar to entry 2, F2 marks it
  // M marks the whole list and brings the bar back from entry 2 to the first entry.
  input->Key('M').Check([&] {
    EXPECT_EQ(Attrs(4, 4, 10), "AAAAAAA");
    EXPECT_EQ(Entry(6), ">CASE 2 ANNEX<");
  });
  // U clears all marks. If a click also marked its entry, CASE 2 on row 6 would be passed on and
  // AHU.TAV would appear; only ZONES.TAV is expected.
  input->Key('U').Click(20, 6).Click(20, 5).Extended(60);  // the bar to entry 2 again
  input->Extended(67).Check([&] { EXPECT_EQ(viewed, 1); });  // F9
  input->Extended(68).Key(' ');
  Run();
  EXPECT_EQ(ExportFiles(), std::vector<std::string>{"ZONES.TAV"});
  EXPECT_EQ(Read("ZONES.TAV"), "ZONES\r\nCASE 1/OPEN OFFICE/80/150\r\nSECOND LINE\r\n");
}

TEST_F(MarkTest, AnExistingFileIsReplacedOnlyAfterYesOrAnotherNameIsAskedFor) {
  // Both names are taken beforehand, so the default name and the first name typed each lead to the
  // overwrite question.
  std::ofstream(Host("AHU.TAV"), std::ios::binary) << "EARLIER\r\n";
  std::ofstream(Host("OTHER.TAV"), std::ios::binary) << "KEEP\r\n";
  WriteList(kThree);
  input->Extended(60).Extended(68);  // F2 F10
  input->Check([&] {
    EXPECT_NE(Text(1).find(" Help "), std::string::npos);
    EXPECT_EQ(Text(3, 3, 24), "default file named AHU");
    EXPECT_NE(Text(13).find("OK TO OVERWRITE AHU ?"), std::string::npos);
  });
  input->Key('N').Check([&] { EXPECT_EQ(Text(13, 21, 43), "Enter new TAV file name"); });
  // A name with a dot is refused and the prompt stays open, so the next text is typed there.
  input->Type("A.B").Key(13).Check([&] { EXPECT_NE(Text(23).find("Invalid filename!"), std::string::npos); });
  input->Type("OTHER").Key(13);  // typed over A.B; that name exists too
  input->Check([&] { EXPECT_NE(Text(13).find("OK TO OVERWRITE OTHER ?"), std::string::npos); });
  input->Key('N').Type("NEWNM").Key(13);  // typed over OTHER: a free name
  input->Key(' ');
  Run();
  EXPECT_EQ(Read("AHU.TAV"), "EARLIER\r\n");
  EXPECT_EQ(Read("OTHER.TAV"), "KEEP\r\n");
  // Another file name does not change the contents: the first line is still the key AHU.
  EXPECT_EQ(Read("NEWNM.TAV"), "AHU\r\nCASE 1/MAIN OFFICE/100/200\r\n");

  // Yes replaces the file.
  WriteList(kThree);
  // AHU.TAV still holds the earlier text here, since the first run wrote to NEWNM.TAV instead, so
  // the question comes up again.
  input->Extended(60).Extended(68).Key('Y').Key(' ');
  Run();
  EXPECT_EQ(Read("AHU.TAV"), "AHU\r\nCASE 1/MAIN OFFICE/100/200\r\n");
}

TEST_F(MarkTest, AFullDiskLeavesTheOldFilesNoPartOnesAndTheListForTheNextStart) {
  std::ofstream(Host("AHU.TAV"), std::ios::binary) << "EARLIER\r\n";
  WriteList(kThree);
  platform::DriveMap map;
  map.roots['C' - 'A'] = fs::canonical(tree.c.Path()).string();
  auto faulty = std::make_unique<platform::FaultyHostFiles>();
  faulty->FailAt(platform::HostOperation::kWrite, 1, platform::DosError::kDiskFull, /*persistent=*/true);
  test.machine.files = platform::DosFileSystem(map, std::move(faulty));
  input->Extended(60).Extended(80).Extended(60).Extended(68).Key('Y');  // F2 Down F2 F10, Yes to overwrite AHU
  input->Check([&] {
    EXPECT_EQ(Text(20).substr(0, 44), "NOT WRITTEN (DISK FULL?): AHU.TAV ZONES.TAV ");
    EXPECT_NE(Text(21).find("kept and offered again"), std::string::npos);
    EXPECT_NE(Text(23).find("strike any key to continue"), std::string::npos);
  });
  input->Key(' ');
  Run();
  EXPECT_EQ(Read("AHU.TAV"), "EARLIER\r\n");
  EXPECT_EQ(ExportFiles(), std::vector<std::string>{"AHU.TAV"});  // no empty ZONES.TAV
  EXPECT_FALSE(fs::exists(Host("AHU.$TV")) || fs::exists(Host("ZONES.$TV")));
  EXPECT_FALSE(ListDeleted());
}

// A signal at every host call of the dialogue, in a child process: each
// export file is the old one or the new one, whole, and a signal that can be
// caught takes the temporary file with it.
TEST_F(MarkTest, ASignalWhileExportingLeavesNoTemporaryFile) {
  const std::string newFile = "AHU\r\nCASE 1/MAIN OFFICE/100/200\r\n";
  for (const int signal : {SIGTERM, SIGINT}) {
    int finished = 0;
    for (int step = 1; finished == 0; ++step) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << " at call " << step);
      ASSERT_LT(step, 3000);
      std::ofstream(Host("AHU.TAV"), std::ios::binary) << "EARLIER\r\n";
      WriteList(kThree);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        platform::DriveMap map;
        map.roots['C' - 'A'] = fs::canonical(tree.c.Path()).string();
        auto faulty = std::make_unique<platform::FaultyHostFiles>();
        faulty->BeforeEachCall([step, signal, calls = 0](platform::HostOperation) mutable {
          if (++calls == step) raise(signal);
        });
        test.machine.files = platform::DosFileSystem(map, std::move(faulty));
        input->Extended(60).Extended(68).Key('Y').Key(' ');  // F2 F10, Yes to overwrite AHU
        exports::SelectionDialogue dialogue;
        dialogue.listFile = "C:\\RUN.tai";
        dialogue.enterDataDirectory = [this] { (void)test.machine.files.ChangeDirectory("C:\\"); };
        exports::MarkSelections(tk, test.machine.files, dialogue);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (!WIFSIGNALED(status)) finished = step;
      const std::string now = Read("AHU.TAV");
      EXPECT_TRUE(now == "EARLIER\r\n" || now == newFile) << now;
      EXPECT_FALSE(fs::exists(fs::symlink_status(Host("AHU.$TV"))));
    }
    EXPECT_EQ(Read("AHU.TAV"), newFile);
  }
}

TEST_F(MarkTest, AListThatDoesNotEndWithItsLastSelectionShowsNothingAndGoes) {
  // 15 lines: two headers, then 4, 5 and 4 for the selections. The first 8 end with the second
  // selection's key, the first 9 with the first of its two data lines. Both cuts contain a
  // complete first selection, and still nothing is shown.
  const std::vector<std::string> whole = ListLines(kThree);
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"the two header lines only", {whole[0], whole[1]}},
      {"one header line", {whole[0]}},
      {"cut after a key", std::vector<std::string>(whole.begin(), whole.begin() + 8)},
      {"cut inside the data lines", std::vector<std::string>(whole.begin(), whole.begin() + 9)},
      {"a line after the last end tai", [&] { auto l = whole; l.push_back("AFTER"); return l; }()},
      {"an empty file", {}},
  };
  for (const auto& c : cases) {
    WriteList(c.lines);
    const std::string before = Screen();
    Run();  // no key is read: the input has none to give
    EXPECT_TRUE(ListDeleted()) << c.what;
    EXPECT_TRUE(ExportFiles().empty()) << c.what;
    EXPECT_EQ(Screen(), before) << c.what;
  }
  // Without a list nothing happens; without memory for the screen copy the
  // list stays for the next start.
  Run();
  WriteList(kThree);
  // Too small a budget for the screen copy, so the dialogue gives up before it uses the list.
  test.machine.heap = platform::HeapBudget(1000);
  Run();
  EXPECT_FALSE(ListDeleted());
}

TEST_F(MarkTest, KeysThatNameNoFileAndHostileListsWriteOnlyValidFiles) {
  std::vector<Selection> selections;
  // 20 keys fill the slots; a 21st, a long key and keys that are no file
  // names find none. A lower-case key names its file in capitals.
  for (int i = 1; i <= 19; ++i) selections.push_back({"S" + std::to_string(i), "K" + std::to_string(i), {"D"}});
  // With K1 to K19 this is the 20th key and takes the last slot.
  selections.push_back({"LOWER", "zones", {"Z"}});
  // The first five keys get no file, which makes the 5 in the message: K21 comes after the slots
  // are full, and the others are not valid names. K1 already has its slot.
  for (const char* key : {"K21", "LONGERKEY", "..\\UP", "A*", "", "K1"})
    selections.push_back({std::string("BAD ") + key, key, {std::string(100, 'x') + "\0"}});
  WriteList(selections);
  input->Key('M').Extended(68).Check([&] {
    EXPECT_EQ(Text(22, 1, 72), "5 marked selections were not passed to TAV: their keys name no TAV file.");
  });
  input->Key(' ');
  Run();
  const auto files = ExportFiles();
  EXPECT_EQ(files.size(), 20u);
  // The file name is in capitals, but the key inside keeps its small letters.
  EXPECT_EQ(Read("ZONES.TAV"), "zones\r\nZ\r\n");
  // The second K1 selection joins the first one's file, its long line cut.
  EXPECT_EQ(Read("K1.TAV"), "K1\r\nD\r\n" + std::string(80, 'x') + "\r\n");
  for (const auto& entry : fs::directory_iterator(tree.c.Path()))
    EXPECT_TRUE(entry.path().extension() == ".TAV") << entry.path();

  // More than 1000 selections: the first 1000 are listed and passed on.
  selections.clear();
  // All 1005 share one new key, so a single file is written and no overwrite question interrupts
  // the queued keys.
  for (int i = 1; i <= 1005; ++i) selections.push_back({"S" + std::to_string(i), "MANY", {std::to_string(i)}});
  WriteList(selections);
  // End (79) goes to the last entry, which is S1000 and stands in the top row of the box.
  input->Key('M').Extended(79).Check([&] { EXPECT_EQ(Entry(4), ">S1000<"); }).Extended(68).Key(' ');
  Run();
  const std::string many = Read("MANY.TAV");
  EXPECT_TRUE(many.ends_with("\r\n1000\r\n")) << many.substr(many.size() - 20);
  // One line for the key and 1000 data lines.
  EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 1001);
}

}  // namespace
