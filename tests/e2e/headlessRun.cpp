/*
 * Drives a program under test as a child process and gathers what it leaves behind. SampleFolder
 * fills a temporary folder with copies of the examples, and Run turns the options into environment
 * variables, starts the program there through RunProcess and reads the console, dump and tones
 * files into a HeadlessResult. The result's cell lookups then work on the parsed screen. Runs of
 * one SampleFolder share its files, so a later run sees what an earlier one saved.
 */
#include "e2e/headlessRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/cp437.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;


// Runs a program in a directory with exactly the given environment; gives
// its exit code, or -1 when it had to be stopped after the timeout.
int RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               const std::string& directory, const std::string& outputPath, int timeoutSeconds) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    setpgid(0, 0);  // so that a stuck run is stopped with its children
    std::vector<char*> argv, envp;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    FILE* out = fopen(outputPath.c_str(), "w");
    // The output file is opened before the directory change, so a relative path would count from
    // the caller's directory. _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    if (out == nullptr || chdir(directory.c_str()) != 0) _exit(126);
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(out), STDERR_FILENO);
    // No PATH search happens here: argv[0] must be a path. execve returns only on failure, which
    // then shows as exit code 127.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The negative pid addresses the whole process group; the waitpid after it reaps the child
      // so that no zombie stays.
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // An end by signal, such as a crash, gives -1 too, just like a timeout.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<platform::ToneRecord> ReadTones(const std::string& path) {
  std::vector<platform::ToneRecord> tones;
  std::ifstream in(path);
  // Reads pairs until one is incomplete; a missing file gives an empty list.
  for (platform::ToneRecord tone; in >> tone.frequencyHz >> tone.durationMs;) tones.push_back(tone);
  return tones;
}

}  // namespace

std::string HeadlessResult::Text(int column, int row, int length) const {
  std::string text;
  if (row < 1 || row > screen.rows) return text;
  for (int c = column; c < column + length && c <= 80; ++c) {
    // Cells are stored row by row, 80 to a row: column 3 of row 2 is index 1 * 80 + 2 = 82.
    const uint8_t byte = screen.characters[(row - 1) * 80 + (c - 1)];
    text += platform::Cp437ToUtf8(byte == 0 ? ' ' : byte);
  }
  return text;
}

std::string HeadlessResult::Row(int row) const {
  std::string text = Text(1, row, 80);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

uint8_t HeadlessResult::Attribute(int column, int row) const {
  if (row < 1 || row > screen.rows || column < 1 || column > 80) return 0;
  return screen.attributes[(row - 1) * 80 + (column - 1)];
}

bool HeadlessResult::SpanHas(int column, int row, int length, uint8_t attribute) const {
  // Unlike Text, the span is not cut at column 80: cells beyond it count as attribute 0. A length
  // of 0 gives true.
  for (int c = column; c < column + length; ++c)
    if (Attribute(c, row) != attribute) return false;
  return true;
}

SampleFolder::SampleFolder() : folder_(dir_ / "samples") {
  fs::create_directory(folder_);
  const fs::path examples = ZERUDARO_EXAMPLES_DIR;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".cmake")) continue;
    fs::copy_file(entry.path(), fs::path(folder_) / name);
  }
}

void SampleFolder::CompileDescription(const std::string& name, const std::string& source) {
  const std::string sourcePath = dir_ / (name + ".toml");
  // The temporary stream closes at the end of this statement, so the source is fully written
  // before the compiler starts.
  std::ofstream(sourcePath) << source;
  const int code = RunProcess({INPC_PROGRAM, "compile", sourcePath, "-o", folder_ + "/" + name + ".INP"},
                              {"PATH=/usr/bin:/bin"}, dir_.Path(), dir_ / "inpc.out", 30);
  if (code != 0) throw std::runtime_error("inpc refused " + name + ": " + ReadAll(dir_ / "inpc.out"));
}

void SampleFolder::Remove(const std::string& name) { fs::remove(fs::path(folder_) / name); }

bool SampleFolder::Exists(const std::string& name) const { return fs::exists(fs::path(folder_) / name); }

std::string SampleFolder::ReadFile(const std::string& name) const { return ReadAll(folder_ + "/" + name); }

std::vector<std::string> SampleFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order.
  std::sort(names.begin(), names.end());
  return names;
}

HeadlessResult SampleFolder::Run(std::vector<std::string> arguments, std::string keys) {
  RunOptions options;
  options.arguments = std::move(arguments);
  options.keys = std::move(keys);
  return Run(options);
}

HeadlessResult SampleFolder::Run(const RunOptions& options) {
  // Dumps, tones and output live beside the folder, so they are not among
  // the files a run leaves in it.
  const std::string stem = dir_ / ("run" + std::to_string(++runs_));
  // The run number keeps a run from picking up the dump or tones of an earlier one.
  const std::string dumpPath = stem + ".dump", tonesPath = stem + ".tones", outputPath = stem + ".out";
  std::map<std::string, std::string> settings = {
      {"PATH", "/usr/bin:/bin"},  {"HOME", folder_},         {"QEL_DRIVES", "C=" + folder_},
      {"QEL", "C:\\"},            {"QEL_HEADLESS", dumpPath}, {"QEL_KEYS", options.keys},
      {"QEL_CLOCK", options.clock}, {"QEL_TONES", tonesPath}};
  // Applied last, so an entry here replaces a default of the same name, even QEL_KEYS.
  for (const auto& [name, value] : options.settings) settings[name] = value;
  std::vector<std::string> environment;
  for (const auto& [name, value] : settings) environment.push_back(name + "=" + value);
  std::vector<std::string> arguments = {std::string(ZERUDARO_BIN_DIR) + "/vaduvoz"};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());

  HeadlessResult result;
  result.exitCode = RunProcess(arguments, environment, folder_, outputPath, options.timeoutSeconds);
  result.console = ReadAll(outputPath);
  result.dumpText = ReadAll(dumpPath);
  // Without a readable dump the screen stays as default-constructed; dumpText still holds the raw
  // text.
  if (auto screen = platform::ParseScreenDump(result.dumpText)) result.screen = *screen;
  result.tones = ReadTones(tonesPath);
  return result;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // For a file that did not open this inserts nothing, hence the empty result.
  text << in.rdbuf();
  return text.str();
}

}  // namespace e2e
