// A fresh directory under /tmp (where there is none, as on Windows, the
// system's temporary folder) for one test, removed with everything in it
// when the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace testing_support {

class TemporaryDirectory {
 public:
  explicit TemporaryDirectory(const std::string& prefix = "zerudaro-test") {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/tmp", error) ? std::filesystem::path("/tmp") : std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = prefix + "-";
      for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
      // create_directory says false for one that is there: try another name.
      if (std::filesystem::create_directory(base / name, error)) {
        std::filesystem::permissions(base / name, std::filesystem::perms::owner_all, error);
        path_ = (base / name).generic_string();  // "/" between names on every host
        return;
      }
    }
    throw std::runtime_error("cannot create a directory in " + base.string());
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const noexcept { return path_; }
  // The path of `relative` inside the directory.
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

}  // namespace testing_support
