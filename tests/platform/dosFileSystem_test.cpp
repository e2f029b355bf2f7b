// The DOS file services over a temporary tree with mixed-case and long
// names, a read-only file, a dot file and subdirectories.
#include "platform/dosFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include <ctime>
#include <fstream>
#include <variant>

#include "platform/dosAlias.h"
#include "platform/faultyHostFiles.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

using testing_support::TemporaryDirectory;

void WriteHostFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, just like an empty file, so the tests
// compare the result with text that is not empty.
std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// C: is the tree; D: is its SUB directory, so a path that climbed out of D
// would find real files of C.
class DosFileSystemTest : public ::testing::Test {
 protected:
  // Builds the tree before the file system over it. A failed ASSERT here keeps the test body from
  // running on half a tree.
  void SetUp() override {
    // mkdir makes one level at a time, so SUB has to come before SUB/DEEP.
    for (const char* directory : {"SUB", "SUB/DEEP", "lower", "CLASH", "Long Directory Name"})
      ASSERT_EQ(mkdir((tree / directory).c_str(), 0755), 0) << directory;
    WriteHostFile(tree / "README.TXT", "hello");
    WriteHostFile(tree / "Mixed.Dat", "m");
    WriteHostFile(tree / "long file name.txt", "long");
    WriteHostFile(tree / ".hidden", "h");
    WriteHostFile(tree / "RO.DAT", "ro");
    // The bytes go in before the mode is set: without root rights the file could not be opened for
    // writing afterwards.
    ASSERT_EQ(chmod((tree / "RO.DAT").c_str(), 0444), 0);
    WriteHostFile(tree / "SUB/inner.inp", "inner");
    WriteHostFile(tree / "SUB/OTHER.DAT", "");
    // Three host files whose names differ only in case, which needs a host directory that tells
    // case apart.
    for (const char* name : {"readme.txt", "README.TXT", "Readme.txt"}) WriteHostFile(tree / ("CLASH/" + std::string(name)), name);
    files = MakeFiles();
  }

  DosFileSystem MakeFiles(std::unique_ptr<HostFiles> host = NativeHostFiles()) {
    const auto map = ParseDriveMap("C=" + tree.Path() + ";D=" + (tree / "SUB"));
    return DosFileSystem(map.Value(), std::move(host));
  }

  // The host path relative to the tree, or "error N".
  std::string Translated(std::string_view dosPath, PathUse use = PathUse::kExisting) {
    const auto host = files.HostPathOf(dosPath, use);
    if (!host) return "error " + std::to_string(static_cast<int>(host.Error()));
    // The root has no slash after it and would fail the prefix check below, so it is answered
    // first, as an empty string.
    if (host.Value() == tree.Path()) return "";
    // The slash belongs to the prefix: with a tree at /t/a, the path /t/ab/x must count as
    // outside. For /t/a/SUB/inner.inp the substr below skips the tree's path and that slash and
    // leaves SUB/inner.inp.
    if (host->rfind(tree.Path() + "/", 0) != 0) return "OUTSIDE " + host.Value();
    return host->substr(tree.Path().size() + 1);
  }

  // Collects the names in the order the search gives them, and the callers compare that order too.
  // The loop ends at the first failing status whatever its error, so a missing directory and a
  // pattern without a match both give an empty list; the error codes need their own checks on
  // FindFirst and FindNext.
  std::vector<std::string> Found(std::string_view pattern, uint8_t attributes) {
    std::vector<std::string> names;
    DosSearch search;
    for (DosStatus s = files.FindFirst(pattern, attributes, search); s; s = files.FindNext(search))
      names.push_back(search.found.name);
    return names;
  }

  TemporaryDirectory tree{"zerudaro-dos"};
  // Built empty and replaced in SetUp, once the tree has its files. Declared after the tree, it is
  // destroyed before it.
  DosFileSystem files;
};

TEST_F(DosFileSystemTest, TranslatesDosPathsNameByName) {
  // Sets C's directory only and leaves the current drive alone. The case ..\MIXED.DAT also needs C
  // to be the current drive: on D the step up would stay in SUB, where there is no such file.
  ASSERT_TRUE(files.SetCurrentDirectory("C:\\SUB"));
  // The tail is 1 because no other name in the tree competes for this alias.
  const std::string longAlias = ShortAlias("long file name.txt", 1);
  const std::string directoryAlias = ShortAlias("Long Directory Name", 1);
  const struct {
    std::string dosPath;
    // The use decides what the last name may be. kExisting wants it present and otherwise gives
    // error 2, kCreate also takes a new name if it fits 8.3, and kDirectory refuses a file with
    // error 3. A missing directory earlier in the path is error 3 for kExisting and kCreate alike.
    PathUse use;
    std::string expected;
  } cases[] = {
      {"C:\\README.TXT", PathUse::kExisting, "README.TXT"},
      {"c:\\readme.txt", PathUse::kExisting, "README.TXT"},
      {"C:\\MIXED.DAT", PathUse::kExisting, "Mixed.Dat"},
      {"C:\\" + longAlias, PathUse::kExisting, "long file name.txt"},
      {"C:\\long file name.txt", PathUse::kExisting, "long file name.txt"},  // the exact host name
      {"C:\\" + directoryAlias, PathUse::kDirectory, "Long Directory Name"},
      {"C:\\LOWER", PathUse::kDirectory, "lower"},
      {"C:\\LOWER.", PathUse::kDirectory, "lower"},  // "NAME." is NAME
      {"C:\\lower\\new.", PathUse::kCreate, "lower/NEW"},
      {"C:\\", PathUse::kDirectory, ""},
      {"C:\\SUB/INNER.INP", PathUse::kExisting, "SUB/inner.inp"},
      {"C:\\SUB\\DEEP\\..\\.\\INNER.INP", PathUse::kExisting, "SUB/inner.inp"},
      {"C:\\CLASH\\README.TXT", PathUse::kExisting, "CLASH/README.TXT"},
      // A DOS name ignores case: the file the listing shows as README.TXT,
      // not the host name spelt like it; the others by their aliases.
      {"C:\\CLASH\\readme.txt", PathUse::kExisting, "CLASH/README.TXT"},
      {"C:\\CLASH\\readme.txt", PathUse::kCreate, "CLASH/README.TXT"},
      {"C:\\CLASH\\" + ShortAlias("Readme.txt", 1), PathUse::kExisting, "CLASH/Readme.txt"},
      {"C:\\CLASH\\" + ShortAlias("readme.txt", 1), PathUse::kExisting, "CLASH/readme.txt"},
      // Relative to drive C's current directory, and to the drive's root.
      {"INNER.INP", PathUse::kExisting, "SUB/inner.inp"},
      {"C:inner.inp", PathUse::kExisting, "SUB/inner.inp"},
      {"..\\MIXED.DAT", PathUse::kExisting, "Mixed.Dat"},
      {"\\MIXED.DAT", PathUse::kExisting, "Mixed.Dat"},
      {"D:INNER.INP", PathUse::kExisting, "SUB/inner.inp"},
      // New names are made upper case; 8.3 only.
      {"C:\\lower\\new.dat", PathUse::kCreate, "lower/NEW.DAT"},
      {"C:\\MIXED.DAT", PathUse::kCreate, "Mixed.Dat"},
      {"C:\\TOOLONGNAME.DAT", PathUse::kCreate, "error 3"},
      {"C:\\A.B.C", PathUse::kCreate, "error 3"},
      // Errors.
      {"C:\\NOPE.DAT", PathUse::kExisting, "error 2"},
      {"C:\\NOPE\\X.DAT", PathUse::kExisting, "error 3"},
      {"C:\\NOPE\\X.DAT", PathUse::kCreate, "error 3"},
      {"C:\\README.TXT\\X", PathUse::kExisting, "error 3"},
      {"C:\\README.TXT", PathUse::kDirectory, "error 3"},
      {"C:\\SUB\\...", PathUse::kExisting, "error 3"},
      {"Q:\\X", PathUse::kExisting, "error 15"},
  };
  for (const auto& c : cases) EXPECT_EQ(Translated(c.dosPath, c.use), c.expected) << c.dosPath;
}

TEST_F(DosFileSystemTest, NoPathLeavesItsDrive) {
  // D: is C:\SUB; climbing above D's root stays at D's root, so C's files
  // beside SUB are never reached through D.
  const struct {
    const char* dosPath;
    PathUse use;
    const char* expected;
  } cases[] = {
      {"D:\\..\\MIXED.DAT", PathUse::kExisting, "error 2"},
      {"D:\\..\\..\\..\\README.TXT", PathUse::kExisting, "error 2"},
      {"D:..\\..\\RO.DAT", PathUse::kExisting, "error 2"},
      {"D:\\DEEP\\..\\..\\..\\INNER.INP", PathUse::kExisting, "SUB/inner.inp"},
      {"D:\\..", PathUse::kDirectory, "SUB"},
      {"D:\\../..//MIXED.DAT", PathUse::kCreate, "SUB/MIXED.DAT"},  // a new file in D's root
      {"C:\\..\\..\\etc\\passwd", PathUse::kExisting, "error 3"},
  };
  // In D:\DEEP\..\..\..\INNER.INP the first step up reaches D's root and the other two stay there,
  // so the file in SUB is found. C:\..\..\etc\passwd ends with error 3 because etc is looked for
  // in C's root, not in the host's.
  for (const auto& c : cases) EXPECT_EQ(Translated(c.dosPath, c.use), c.expected) << c.dosPath;
  // Too many steps up are no error here either: the change succeeds and ends at the root.
  ASSERT_TRUE(files.SetCurrentDirectory("D:\\..\\.."));
  EXPECT_EQ(files.CurrentDirectory('D').Value(), "D:\\");
}

TEST_F(DosFileSystemTest, FindsWithWildcardsAndAttributeMask) {
  const std::string longAlias = ShortAlias("long file name.txt", 1);
  const std::string hiddenAlias = ShortAlias(".hidden", 1);
  const std::string directoryAlias = ShortAlias("Long Directory Name", 1);
  const struct {
    std::string pattern;
    // The bits widen the search rather than narrow it: asking for directories still lists the
    // plain files, and the hidden file appears only when its bit is asked for.
    uint8_t attributes;
    std::vector<std::string> expected;
  } cases[] = {
      // Plain and read-only files always; no "." or ".." at a drive's root.
      {"C:\\*.*", 0, {longAlias, "MIXED.DAT", "README.TXT", "RO.DAT"}},
      {"C:\\*.*", dosAttribute::kDirectory,
       {"CLASH", directoryAlias, longAlias, "LOWER", "MIXED.DAT", "README.TXT", "RO.DAT", "SUB"}},
      {"C:\\*.*", dosAttribute::kHidden, {hiddenAlias, longAlias, "MIXED.DAT", "README.TXT", "RO.DAT"}},
      {"C:\\*.TXT", dosAttribute::kAnyFile, {longAlias, "README.TXT"}},
      {"C:\\R?.*", 0, {"RO.DAT"}},
      {"C:\\SUB\\*.*", dosAttribute::kDirectory, {".", "..", "DEEP", "INNER.INP", "OTHER.DAT"}},
      {"D:\\*.INP", 0, {"INNER.INP"}},
      {"C:\\mixed.dat", 0, {"MIXED.DAT"}},  // one name, found like any path
      {"C:\\long file name.txt", 0, {longAlias}},
      {"C:\\SUB", 0, {}},  // a directory without its bit
      {"C:\\SUB", dosAttribute::kDirectory, {"SUB"}},
  };
  // Patterns are matched against DOS names, so *.TXT finds the long file name by its alias. *.*
  // also takes names without a dot, such as LOWER, while R?.* takes RO.DAT but not README.TXT,
  // since ? covers no more than one character.
  for (const auto& c : cases) EXPECT_EQ(Found(c.pattern, c.attributes), c.expected) << c.pattern;

  DosSearch search;
  // A pattern without a match in an existing directory is a missing file; a missing directory or
  // an unmapped drive has its own code.
  EXPECT_EQ(files.FindFirst("C:\\*.XYZ", dosAttribute::kAnyFile, search).Error(), DosError::kFileNotFound);
  EXPECT_EQ(files.FindFirst("C:\\NOPE\\*.*", 0, search).Error(), DosError::kPathNotFound);
  EXPECT_EQ(files.FindFirst("Q:\\*.*", 0, search).Error(), DosError::kInvalidDrive);
  ASSERT_TRUE(files.FindFirst("C:\\RO.DAT", 0, search));
  EXPECT_EQ(files.FindNext(search).Error(), DosError::kNoMoreFiles);
  // An exhausted search stays exhausted: asking again gives the same answer.
  EXPECT_EQ(files.FindNext(search).Error(), DosError::kNoMoreFiles);
}

TEST_F(DosFileSystemTest, FoundEntriesCarryAttributesSizeAndDate) {
  tm when{};
  when.tm_year = 2001 - 1900;
  // tm counts months from 0 and years from 1900, so 1 is February, which the listing must give as
  // month 2.
  when.tm_mon = 1;
  when.tm_mday = 3;
  when.tm_hour = 4;
  when.tm_min = 5;
  when.tm_sec = 6;
  // Lets mktime find out whether daylight saving time applies. It reads the fields as local time,
  // so the expected hour 4 holds only if the file system converts back to local time.
  when.tm_isdst = -1;
  // The first entry is the access time, the second the modification time that the search reports.
  const timespec times[2] = {{mktime(&when), 0}, {mktime(&when), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (tree / "README.TXT").c_str(), times, 0), 0);

  const struct {
    std::string path;
    uint8_t attributes;
  } cases[] = {
      {"C:\\README.TXT", dosAttribute::kArchive},
      // Read-only from the mode bits, also for root, who could write it.
      {"C:\\RO.DAT", dosAttribute::kArchive | dosAttribute::kReadOnly},
      {"C:\\SUB", dosAttribute::kDirectory},
      {"C:\\" + ShortAlias(".hidden", 1), dosAttribute::kArchive | dosAttribute::kHidden},
  };
  for (const auto& c : cases) {
    DosSearch search;
    // kAnyFile lets the directory and the hidden file through as well, so one mask serves each
    // case.
    ASSERT_TRUE(files.FindFirst(c.path, dosAttribute::kAnyFile, search)) << c.path;
    EXPECT_EQ(search.found.attributes, c.attributes) << c.path;
    // The search and the direct query must agree on the attributes of a path.
    EXPECT_EQ(files.Attributes(c.path).Value(), c.attributes) << c.path;
  }
  // A listing looks at its entries together, to the same attributes.
  std::map<std::string, uint8_t> listed;
  DosSearch all;
  for (DosStatus s = files.FindFirst("C:\\*.*", dosAttribute::kAnyFile, all); s; s = files.FindNext(all))
    listed[all.found.name] = all.found.attributes;
  for (const auto& c : cases) EXPECT_EQ(listed[c.path.substr(3)], c.attributes) << c.path << " listed";
  DosSearch search;
  ASSERT_TRUE(files.FindFirst("C:\\README.TXT", 0, search));
  // The five bytes of "hello".
  EXPECT_EQ(search.found.size, 5u);
  EXPECT_EQ(search.found.modified.year, 2001);
  EXPECT_EQ(search.found.modified.month, 2);
  EXPECT_EQ(search.found.modified.day, 3);
  EXPECT_EQ(search.found.modified.hour, 4);
  EXPECT_EQ(search.found.modified.minute, 5);
  EXPECT_EQ(search.found.modified.second, 6);
}

TEST_F(DosFileSystemTest, ServicesAnswerWithDosErrorCodes) {
  // Makes SUB\DEEP a current directory, so that the case removing it is refused for that reason
  // and not for its contents.
  ASSERT_TRUE(files.SetCurrentDirectory("C:\\SUB\\DEEP"));
  const struct {
    const char* what;
    DosError expected;
    // Returns the error alone, whatever value the service gives. A success gives kNone, as the
    // case that reads a read-only file expects.
    std::function<DosError(DosFileSystem&)> call;
  } cases[] = {
      {"open a missing file", DosError::kFileNotFound, [](auto& f) { return f.Open("C:\\NOPE", DosAccess::kRead).Error(); }},
      {"open in a missing directory", DosError::kPathNotFound, [](auto& f) { return f.Open("C:\\NO\\X", DosAccess::kRead).Error(); }},
      {"open a directory", DosError::kAccessDenied, [](auto& f) { return f.Open("C:\\SUB", DosAccess::kRead).Error(); }},
      {"read a read-only file", DosError::kNone, [](auto& f) { return f.Open("C:\\RO.DAT", DosAccess::kRead).Error(); }},
      {"write a read-only file", DosError::kAccessDenied, [](auto& f) { return f.Open("C:\\RO.DAT", DosAccess::kReadWrite).Error(); }},
      {"create over a read-only file", DosError::kAccessDenied, [](auto& f) { return f.Create("C:\\RO.DAT").Error(); }},
      {"create over a directory", DosError::kAccessDenied, [](auto& f) { return f.Create("C:\\SUB").Error(); }},
      {"create on an invalid drive", DosError::kInvalidDrive, [](auto& f) { return f.Create("Q:\\X").Error(); }},
      {"delete a read-only file", DosError::kAccessDenied, [](auto& f) { return f.Delete("C:\\RO.DAT").Error(); }},
      {"delete a directory", DosError::kAccessDenied, [](auto& f) { return f.Delete("C:\\LOWER").Error(); }},
      {"delete a missing file", DosError::kFileNotFound, [](auto& f) { return f.Delete("C:\\NOPE").Error(); }},
      {"rename onto an existing name", DosError::kAccessDenied, [](auto& f) { return f.Rename("C:\\MIXED.DAT", "C:\\README.TXT").Error(); }},
      {"rename to another drive", DosError::kNotSameDevice, [](auto& f) { return f.Rename("C:\\MIXED.DAT", "D:\\M.DAT").Error(); }},
      {"rename a missing file", DosError::kFileNotFound, [](auto& f) { return f.Rename("C:\\NOPE", "C:\\X").Error(); }},
      {"make an existing directory", DosError::kAccessDenied, [](auto& f) { return f.MakeDirectory("C:\\SUB").Error(); }},
      {"make one in a missing directory", DosError::kPathNotFound, [](auto& f) { return f.MakeDirectory("C:\\NO\\NEW").Error(); }},
      {"remove a non-empty directory", DosError::kAccessDenied, [](auto& f) { return f.RemoveDirectory("C:\\CLASH").Error(); }},
      {"remove a current directory", DosError::kCurrentDirectory, [](auto& f) { return f.RemoveDirectory("C:\\SUB\\DEEP").Error(); }},
      {"remove a drive's root", DosError::kAccessDenied, [](auto& f) { return f.RemoveDirectory("D:\\").Error(); }},
      {"change to a file", DosError::kPathNotFound, [](auto& f) { return f.SetCurrentDirectory("C:\\README.TXT").Error(); }},
      {"change to a missing directory", DosError::kPathNotFound, [](auto& f) { return f.SetCurrentDirectory("C:\\NO").Error(); }},
      {"select an unmapped drive", DosError::kInvalidDrive, [](auto& f) { return f.SetCurrentDrive('Q').Error(); }},
      {"directory of an unmapped drive", DosError::kInvalidDrive, [](auto& f) { return f.CurrentDirectory('Q').Error(); }},
      {"removable query, unmapped", DosError::kInvalidDrive, [](auto& f) { return f.DriveRemovable(17).Error(); }},
      {"disk size, unmapped", DosError::kInvalidDrive, [](auto& f) { return f.DiskSpace(27).Error(); }},
  };
  // The cases share one tree and none of them is meant to change it, so their order does not
  // matter.
  for (const auto& c : cases) EXPECT_EQ(c.call(files), c.expected) << c.what;
  // The refused create, write and delete must leave the bytes alone; a create that emptied the
  // file before failing would show here.
  EXPECT_EQ(ReadHostFile(tree / "RO.DAT"), "ro");
  // Drives are numbered here from 1 for A, so 3 is C and the unmapped 17 above is Q; 27 lies
  // beyond Z.
  EXPECT_EQ(files.DriveRemovable(3).Value(), 1);  // C: a fixed disk
  // 0 stands for the current drive.
  EXPECT_EQ(files.DriveRemovable(0).Value(), 1);
  // Drive 4 is D. The figures depend on the host's disk, so only their relation is checked.
  const auto space = files.DiskSpace(4);
  ASSERT_TRUE(space);
  EXPECT_GT(space->totalBytes, 0u);
  EXPECT_LE(space->freeBytes, space->totalBytes);
  EXPECT_EQ(DosFileSystem::kVersionMajor, 5);
}

TEST_F(DosFileSystemTest, FilesAreCreatedWrittenRenamedAndDeleted) {
  {
    auto file = files.Create("C:\\LOWER\\new.dat");
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->Write("abcdef"));
    // Writing XY at offset 2 replaces cd in abcdef and gives abXYef: the size stays 6 and the
    // position moves to 4.
    EXPECT_EQ(file->Seek(2).Value(), 2u);
    ASSERT_TRUE(file->Write("XY"));
    EXPECT_EQ(file->Size().Value(), 6u);
    EXPECT_EQ(file->Position().Value(), 4u);
    // A position before the start is refused with an error instead of being taken as offset 0.
    EXPECT_EQ(file->Seek(-1).Error(), DosError::kInvalidFunction);
    EXPECT_TRUE(file->Close());
    // After Close the object remains, but writing through it fails like writing to a stale DOS
    // handle.
    EXPECT_EQ(file->Write("z").Error(), DosError::kInvalidHandle);
  }
  // The name was given as new.dat, but the host file is created in upper case.
  EXPECT_EQ(ReadHostFile(tree / "lower/NEW.DAT"), "abXYef");
  {
    auto file = files.Open("C:\\LOWER\\NEW.DAT", DosAccess::kRead);
    ASSERT_TRUE(file);
    std::array<uint8_t, 4> bytes{};
    // The buffer sets how much is read: four of the file's six bytes.
    EXPECT_EQ(file->Read(bytes).Value(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abXY");
    // The refusal comes from the access asked for at Open; the file itself is writable.
    EXPECT_EQ(file->Write("no").Error(), DosError::kAccessDenied);
  }  // closed when it goes
  // A rename can move a file to another directory, as long as both paths name the same drive.
  ASSERT_TRUE(files.Rename("C:\\LOWER\\NEW.DAT", "C:\\SUB\\MOVED.BAK"));
  EXPECT_EQ(ReadHostFile(tree / "SUB/MOVED.BAK"), "abXYef");
  // Renaming by the alias acts on the host file behind it, whose long host name becomes SHORT.TXT.
  ASSERT_TRUE(files.Rename("C:\\" + ShortAlias("long file name.txt", 1), "C:\\SHORT.TXT"));
  EXPECT_EQ(ReadHostFile(tree / "SHORT.TXT"), "long");
  // Deletes through D what was renamed through C. The next line checks that C sees the change at
  // once.
  ASSERT_TRUE(files.Delete("D:\\MOVED.BAK"));
  EXPECT_EQ(files.Open("C:\\SUB\\MOVED.BAK", DosAccess::kRead).Error(), DosError::kFileNotFound);
  ASSERT_TRUE(files.MakeDirectory("C:\\SUB\\NEWDIR"));
  EXPECT_TRUE(std::filesystem::is_directory(tree / "SUB/NEWDIR"));
  ASSERT_TRUE(files.RemoveDirectory("D:\\NEWDIR"));
  EXPECT_FALSE(std::filesystem::exists(tree / "SUB/NEWDIR"));
}

TEST_F(DosFileSystemTest, EachDriveKeepsItsOwnCurrentDirectory) {
  // Drive letters are taken in either case.
  ASSERT_TRUE(files.SetCurrentDrive('c'));
  ASSERT_TRUE(files.SetCurrentDirectory("C:\\" + ShortAlias("Long Directory Name", 1)));
  ASSERT_TRUE(files.SetCurrentDirectory("D:DEEP"));  // DOS 3Bh: the drive stays C
  EXPECT_EQ(files.CurrentDrive(), 'C');
  EXPECT_EQ(files.CurrentDirectory().Value(), "C:\\" + ShortAlias("Long Directory Name", 1));
  EXPECT_EQ(files.CurrentDirectory('d').Value(), "D:\\DEEP");
  ASSERT_TRUE(files.ChangeDirectory("D:.."));  // also makes D current
  EXPECT_EQ(files.CurrentDrive(), 'D');
  EXPECT_EQ(files.CurrentDirectory().Value(), "D:\\");
  // Without a drive letter the path now follows D, whose root is SUB.
  EXPECT_EQ(Translated("INNER.INP"), "SUB/inner.inp");
  // C still has its own directory, Long Directory Name, so one step up leads to C's root, although
  // D is current.
  EXPECT_EQ(Translated("C:..\\MIXED.DAT"), "Mixed.Dat");
}

TEST_F(DosFileSystemTest, StartsOnTheDriveThatHoldsTheHostDirectory) {
  // Changes the working directory of the whole process for one scope. The saved path is
  // initialised before the constructor body moves away, and the destructor goes back to it however
  // the scope is left, so later tests are unaffected and the process is not left inside a tree
  // that is about to be deleted.
  struct WorkingDirectory {
    std::string saved = std::filesystem::current_path();
    explicit WorkingDirectory(const std::string& path) { std::filesystem::current_path(path); }
    ~WorkingDirectory() { std::filesystem::current_path(saved); }
  };
  {
    WorkingDirectory here(tree / "SUB/DEEP");
    DosFileSystem started = MakeFiles();  // C and D both hold it; D's is the longer
    EXPECT_EQ(started.CurrentDrive(), 'D');
    EXPECT_EQ(started.CurrentDirectory().Value(), "D:\\DEEP");
    // A drive that is not the chosen one starts at its root, although C holds the host directory
    // too.
    EXPECT_EQ(started.CurrentDirectory('C').Value(), "C:\\");
  }
  {
    // Only C holds this directory, and its long name has to appear as the alias.
    WorkingDirectory here(tree / "Long Directory Name");
    DosFileSystem started = MakeFiles();
    EXPECT_EQ(started.CurrentDirectory().Value(), "C:\\" + ShortAlias("Long Directory Name", 1));
  }
}

TEST_F(DosFileSystemTest, DirectoryPathsLongerThanTheRootMemoryKeepsAreAProblem) {
  const auto shortPath = files.DosPathOfHost(tree / "Long Directory Name");
  ASSERT_TRUE(shortPath.Ok()) << shortPath.Error().message;
  EXPECT_EQ(shortPath.Value(), "C:\\" + ShortAlias("Long Directory Name", 1));
  // Both drives hold this directory; the drive with the longer host path wins, which gives D:\DEEP
  // rather than C:\SUB\DEEP.
  EXPECT_EQ(files.DosPathOfHost(tree / "SUB/DEEP").Value(), "D:\\DEEP");

  // C:\ + 6 x "LEVEL67\" + "LEVEL67" is 3 + 48 + 7 = 58; one more level is 66.
  std::string host = tree.Path();
  // Goes one directory deeper each time and asks for the path at each depth, so both sides of the
  // limit are tested.
  for (int level = 0; level < 8; ++level) {
    host += "/LEVEL67";
    ASSERT_EQ(mkdir(host.c_str(), 0755), 0);
    const auto found = files.DosPathOfHost(host);
    const size_t length = 3 + 8 * static_cast<size_t>(level + 1) - 1;
    // The limit comes from the constant, so the test follows a change of it. With a capacity of 66
    // or more the refusing branch would no longer run and the loop would need more levels.
    if (length <= kDosDirectoryCapacity) {
      EXPECT_TRUE(found.Ok()) << length << ": " << found.Error().message;
      EXPECT_EQ(found.Value().size(), length);
    } else {
      EXPECT_FALSE(found.Ok()) << length;
      // The message has to name the directory that is too long and the variable with which the
      // user can map a drive closer to it.
      EXPECT_NE(found.Error().message.find(host), std::string::npos) << found.Error().message;
      EXPECT_NE(found.Error().message.find(kDrivesVariable), std::string::npos) << found.Error().message;
    }
  }
  // The host's root lies above the tree and so belongs to neither drive.
  const auto outside = files.DosPathOfHost("/");
  EXPECT_FALSE(outside.Ok());
  EXPECT_NE(outside.Error().message.find("no mapped drive"), std::string::npos) << outside.Error().message;
}

// Drives that cannot be used are refused at start, in words, never later as
// a bare run-time error.
TEST_F(DosFileSystemTest, UnusableDrivesAreNamedAtStart) {
  const std::string dir = tree.Path();
  // Each string in inMessage must occur somewhere in the message; their order is not checked. With
  // a wrong separator the rest of the setting stays part of C's path, which is why those cases
  // expect drive C to be named, not D.
  struct Case {
    std::string setting;
    std::vector<std::string> inMessage;  // empty: accepted
  };
  const Case cases[] = {
      {"C=" + dir + ";D=" + dir + "/SUB", {}},
      {"C=" + dir + ";D=" + dir + "/NOPE", {"drive D:", dir + "/NOPE", "does not exist"}},
      {"C=" + dir + "/README.TXT", {"drive C:", "not a directory"}},
      {"C=" + dir + ":D=" + dir + "/SUB", {"drive C:", "separate the entries with \";\""}},
      {"C=" + dir + " D=" + dir + "/SUB", {"drive C:", "separate the entries with \";\""}},
  };
  const char* before = getenv(kDrivesVariable);
  // Copied because the setenv calls below may invalidate the pointer from getenv. After that the
  // pointer only tells whether the variable was set at all.
  const std::string saved = before ? before : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    setenv(kDrivesVariable, c.setting.c_str(), 1);
    // Reads the variable at this call, so it has to be set first.
    auto made = DosFileSystem::FromEnvironment();
    if (c.inMessage.empty()) {
      EXPECT_TRUE(made);
      continue;
    }
    ASSERT_FALSE(made);
    const std::string& message = made.Error().message;
    // rfind from position 0 can match only at the start, so the message must begin with the
    // variable's name.
    EXPECT_EQ(message.rfind(kDrivesVariable, 0), 0u) << message;
    for (const std::string& part : c.inMessage) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  // A variable that was set but empty is put back as empty; one that was not set is removed again.
  if (before) setenv(kDrivesVariable, saved.c_str(), 1); else unsetenv(kDrivesVariable);
}

TEST_F(DosFileSystemTest, InjectedFailuresComeBackAsTheirDosCodes) {
  auto host = std::make_unique<FaultyHostFiles>();
  // Taken before the pointer is moved away. The object itself stays where it is, owned by the file
  // system from then on, so the reference is good as long as files keeps that host layer.
  FaultyHostFiles& faults = *host;
  files = MakeFiles(std::move(host));
  // The number tells which call of that operation fails: the first rename and the second open. The
  // calls around them go through to the real files.
  faults.FailAt(HostOperation::kRename, 1, DosError::kAccessDenied);
  faults.FailAt(HostOperation::kOpen, 2, DosError::kTooManyOpenFiles);
  EXPECT_EQ(files.Rename("C:\\MIXED.DAT", "C:\\M.DAT").Error(), DosError::kAccessDenied);
  // The same rename works the second time, which also shows that the failed one left MIXED.DAT in
  // place.
  EXPECT_TRUE(files.Rename("C:\\MIXED.DAT", "C:\\M.DAT"));
  EXPECT_TRUE(files.Open("C:\\M.DAT", DosAccess::kRead));
  EXPECT_EQ(files.Open("C:\\M.DAT", DosAccess::kRead).Error(), DosError::kTooManyOpenFiles);
  // The failed open is counted as well.
  EXPECT_EQ(faults.Calls(HostOperation::kOpen), 2);

  faults.FailAt(HostOperation::kCommit, 1, DosError::kWriteFault);
  auto file = files.Create("C:\\NEW.DAT");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Commit().Error(), DosError::kWriteFault);
  // A failed commit leaves the file open and usable, so it can be tried again.
  EXPECT_TRUE(file->Commit());
  // Calls are counted from the start, and the paths used so far may already have caused
  // inspections, so the next one is the count so far plus 1. A persistent failure goes on until it
  // is lifted.
  faults.FailAt(HostOperation::kInspect, faults.Calls(HostOperation::kInspect) + 1, DosError::kGeneralFailure,
                /*persistent=*/true);
  EXPECT_FALSE(files.Attributes("C:\\NEW.DAT"));
  // Call number 0 lifts the failure, and the same query then succeeds.
  faults.FailAt(HostOperation::kInspect, 0);
  EXPECT_TRUE(files.Attributes("C:\\NEW.DAT"));
}

}  // namespace
}  // namespace platform
