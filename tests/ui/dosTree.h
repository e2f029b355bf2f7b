// A small directory tree mapped as drive C (and a second drive D) for the
// directory list and file chooser tests.
#pragma once

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dosFileSystem.h"
#include "support/temporaryDirectory.h"

namespace testing_support {

struct DosTree {
  TemporaryDirectory c{"zerudaro-drive-c"};
  TemporaryDirectory d{"zerudaro-drive-d"};

  platform::DosFileSystem FileSystem() const {
    platform::DriveMap map;
    map.roots['C' - 'A'] = std::filesystem::canonical(c.Path()).string();
    map.roots['D' - 'A'] = std::filesystem::canonical(d.Path()).string();
    return platform::DosFileSystem(map);
  }

  // A file of `size` bytes, modified at noon on the day given.
  static void File(const std::string& path, size_t size, int year, int month, int day) {
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    const utimbuf times{std::mktime(&tm), std::mktime(&tm)};
    utime(path.c_str(), &times);
  }
  static void Directory(const std::string& path) { std::filesystem::create_directory(path); }
  static void ReadOnly(const std::string& path) { chmod(path.c_str(), 0444); }
};

}  // namespace testing_support
