// The inpc command itself: exit codes, messages on standard error, and an
// output that appears only when the whole input compiled.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "inpc/inpcCommands.h"
#include "inpcTestFiles.h"
#include "support/temporaryDirectory.h"

namespace inpc_test {
namespace {

// Starts the real inpc executable as a child process and judges it from outside, by its exit code,
// its two outputs and the files it leaves. Each test makes its own temporary directory, writes its
// sources there with Put, and calls Inpc, which waits for the child and returns a RunResult. The
// captured outputs are files in that same directory, so each run replaces those of the run before,
// and they count when a test lists the directory.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Reads in binary so that outputs can be compared byte for byte. A file that cannot be opened
// gives an empty text, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// inpc is started. An existing file is replaced.
void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs inpc with the arguments, directly (no shell), capturing both outputs.
RunResult Inpc(const testing_support::TemporaryDirectory& dir, std::vector<std::string> args) {
  const std::string outPath = dir / "stdout", errPath = dir / "stderr";
  const pid_t pid = fork();
  if (pid == 0) {
    // Files take the output, not pipes: the child can write any amount without blocking, and the
    // parent can wait for it before reading.
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    // By custom the first argument is the program itself; it is also the path that execv starts
    // below.
    args.insert(args.begin(), InpcExecutable());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so they are gathered only after the insert,
    // which moves those strings.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // execv returns only when it fails. _exit then ends the child at once, without running the
    // exit handlers copied from the test program, and 127 stays clear of the codes 0, 1 and 2 that
    // the tests expect.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1, which matches none of the expected
  // codes.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(outPath), Slurp(errPath)};
}

TEST(InpcCommand, ErrorExitsWithOneAndWritesNothing) {
  testing_support::TemporaryDirectory dir;
  const std::string source = dir / "BAD.toml";
  Put(source, "[program]\ntitle = \"T\"\n[[screen]]\n[[screen.field]]\nname = \"Area\"\nwidth = 200\n");
  const RunResult fresh = Inpc(dir, {"compile", source, "-o", dir / "NEW.INP"});
  EXPECT_EQ(fresh.exitCode, 1);
  // Column 9 is the first digit of the value in "width = 200", so the message points at the value,
  // not the key.
  EXPECT_NE(fresh.err.find("BAD.toml:6:9: screen 1, field 1 (Area), width: 200 is outside the range 0 to 127"),
            std::string::npos)
      << fresh.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "NEW.INP"));

  // An older output stays as it was, and no temporary file is left behind.
  Put(dir / "OLD.INP", "old bytes");
  EXPECT_EQ(Inpc(dir, {"compile", source, "-o", dir / "OLD.INP"}).exitCode, 1);
  EXPECT_EQ(Slurp(dir / "OLD.INP"), "old bytes");
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 4);  // the source, the old output, stdout, stderr

  // The old output still holds "old bytes", which is no description, so it doubles as the damaged
  // input.
  const RunResult damaged = Inpc(dir, {"decompile", dir / "OLD.INP", "-o", dir / "OLD.toml"});
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.err.find("OLD.INP"), std::string::npos) << damaged.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "OLD.toml"));
}

TEST(InpcCommand, OutputsReplaceOnlyRegularFilesOtherThanTheInput) {
  testing_support::TemporaryDirectory dir;
  const std::string source = dir / "S.toml", member = dir / "M.toml", inp = dir / "S.INP";
  const std::string sourceText =
      "[program]\ntitle = \"T\"\n[[screen]]\n[[screen.field]]\nname = \"A\"\nwidth = 3\ncolumn = 10\nrow = 5\n";
  Put(source, sourceText);
  Put(member, "[[member]]\nname = \"A\"\ndescription = \"a member\"\n");
  ASSERT_EQ(Inpc(dir, {"compile", source, "-o", inp}).exitCode, 0);
  const std::string inpBytes = Slurp(inp);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  Put(dir / "kept", "kept");
  std::filesystem::create_symlink(dir / "kept", dir / "link");
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_hard_link(source, dir / "same.toml");
  std::filesystem::create_hard_link(inp, dir / "same.INP");
  struct Case {
    std::vector<std::string> args;
    std::string output, why;
  };
  const Case cases[] = {
      {{"compile", source, "-o", dir / "fifo"}, dir / "fifo", "it is not a regular file"},
      {{"member", member, "-o", dir / "fifo"}, dir / "fifo", "it is not a regular file"},
      {{"decompile", inp, "-o", dir / "fifo"}, dir / "fifo", "it is not a regular file"},
      {{"compile", source, "-o", dir / "link"}, dir / "link", "it is not a regular file"},
      {{"compile", source, "-o", dir / "folder"}, dir / "folder", "it is not a regular file"},
      {{"compile", source, "-o", source}, source, "it is the input file"},
      {{"compile", source, "-o", dir / "same.toml"}, dir / "same.toml", "it is the input file"},
      {{"member", member, "-o", member}, member, "it is the input file"},
      {{"decompile", inp, "-o", dir / "same.INP"}, dir / "same.INP", "it is the input file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " -o " + c.output);
    const RunResult r = Inpc(dir, c.args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(c.output + ": cannot write it: " + c.why), std::string::npos) << r.err;
  }
  struct stat status {};
  EXPECT_TRUE(lstat((dir / "fifo").c_str(), &status) == 0 && S_ISFIFO(status.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_EQ(Slurp(dir / "kept"), "kept");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  EXPECT_EQ(Slurp(source), sourceText);
  EXPECT_EQ(Slurp(inp), inpBytes);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 11) << "no temporary file left behind";
  // A regular file of another name is still replaced.
  EXPECT_EQ(Inpc(dir, {"compile", source, "-o", dir / "kept"}).exitCode, 0);
  EXPECT_EQ(Slurp(dir / "kept"), inpBytes);
}

TEST(InpcCommand, CommandLineFaultsExitWithTwo) {
  testing_support::TemporaryDirectory dir;
  // The file exists, so a missing input cannot be what is reported.
  Put(dir / "A.toml", "");
  // In turn: no command, a compile without an output, an unknown command, and an option that dump
  // does not take. Code 2 keeps these apart from faults in the input, which give 1.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"compile", dir / "A.toml"}, {"frobnicate", dir / "A.toml"}, {"dump", dir / "A.toml", "--early"}}) {
    const RunResult r = Inpc(dir, args);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("inpc --help"), std::string::npos);
  }
  const RunResult help = Inpc(dir, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("docs/description-format.md"), std::string::npos);
}

// Compile, decompile and dump of every sample, as the build and a user run them.
TEST(InpcCommand, EverySampleCompilesDecompilesAndDumps) {
  testing_support::TemporaryDirectory dir;
  for (const auto& path : SampleSources()) {
    SCOPED_TRACE(path.filename().string());
    const std::string inp = dir / (path.stem().string() + ".INP");
    ASSERT_EQ(Inpc(dir, {"compile", path.string(), "-o", inp}).exitCode, 0);
    // Without -o the source goes to standard output, from where it is saved for the second
    // compile.
    const RunResult source = Inpc(dir, {"decompile", inp});
    ASSERT_EQ(source.exitCode, 0) << source.err;
    Put(dir / "again.toml", source.out);
    ASSERT_EQ(Inpc(dir, {"compile", dir / "again.toml", "-o", dir / "again.INP"}).exitCode, 0);
    // Both compiles were asserted above, so this does not compare two missing files, which would
    // read as equal.
    EXPECT_EQ(Slurp(dir / "again.INP"), Slurp(inp));
    const RunResult dump = Inpc(dir, {"dump", inp});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("field 1:"), std::string::npos);
  }
}

TEST(InpcCommand, WarningGoesToStandardErrorAndTheFileIsWritten) {
  testing_support::TemporaryDirectory dir;
  Put(dir / "W.toml", "[program]\ntitle = \"T\"\n[[screen]]\n[[screen.field]]\nname = \"A\"\nwidth = 3\n"
                      "column = 10\nrow = 5\nhigh = 9\nlow = 1\ndefault = \"0\"\n");
  const RunResult r = Inpc(dir, {"compile", dir / "W.toml", "-o", dir / "W.INP"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("inpc: warning: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("W.toml:11:11: screen 1, field 1 (A), default: \"0\" is outside the limits 1 to 9"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "W.INP"));
}

TEST(InpcCommand, EarlyOptionWritesTheEarlyLayout) {
  testing_support::TemporaryDirectory dir;
  Put(dir / "S.toml", "[program]\ntitle = \"PLAIN\"\n[[screen]]\n[[screen.field]]\nname = \"A\"\nwidth = 3\ncolumn = 10\nrow = 5\n");
  // The source names no layout, so the option alone selects the early one.
  ASSERT_EQ(Inpc(dir, {"compile", dir / "S.toml", "--early", "-o", dir / "S.INP"}).exitCode, 0);
  const RunResult dump = Inpc(dir, {"dump", dir / "S.INP"});
  EXPECT_NE(dump.out.find("layout              early"), std::string::npos) << dump.out;
}

}  // namespace
}  // namespace inpc_test
