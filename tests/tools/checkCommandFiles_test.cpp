// inpc check over what is no ordinary data file: a FIFO, a device, a file
// larger than the input system can hold; the other files still checked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "checkFixture.h"

namespace inpc_test {
namespace {

// Only regular files are read, and none larger than the input system's heap:
// a FIFO would hang the check, a device or a huge file exhaust the memory,
// and the other files must still be checked and reported.
TEST_F(CheckCommandTest, OnlyRegularFilesOfABoundedSizeAreRead) {
  const std::string faulty = DataFile("FAULTY.JOB", "", "", {"ROOMS - 1", "R1/K/5", "R2/A/3"});
  const std::string faultLine = faulty + ":8: screen 2 ROOMS, case 1, room 1, field 2 Area: LOW LIMIT OF 10 EXCEEDED.\n";
  const std::string huge = dir / "HUGE.JOB";
  Put(huge, "");
  std::filesystem::resize_file(huge, (size_t{64} << 20) + 1);  // sparse: no disk taken

  const CheckRun large = Check({description, huge, faulty});
  ASSERT_EQ(large.out, huge + ": The file is larger than the 64 MiB the input system can hold; it was not read\n" +
                           faultLine);
  EXPECT_EQ(large.exitCode, 1);

  const std::string fifo = dir / "FIFO.JOB";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const CheckRun special = Check({description, fifo, "/dev/zero", faulty, "-j2"});
  EXPECT_EQ(special.err, "inpc: " + fifo + ": cannot read it: it is not a regular file\n"
                         "inpc: /dev/zero: cannot read it: it is not a regular file\n");
  EXPECT_EQ(special.out, faultLine);
  EXPECT_EQ(special.exitCode, 2);
}

}  // namespace
}  // namespace inpc_test
