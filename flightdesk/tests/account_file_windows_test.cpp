// Account files that are Windows devices: refused as on every system, not read as empty.
#include <gtest/gtest.h>

#include "flightdesk/tests/test_support.h"

namespace {

TEST(AccountFile, DeviceStopsTheProgram) {
  const test::ProgramResult result = runFlightdesk("\n", "NUL");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "flightdesk: NUL: is a character device, not a regular file\n");
}

TEST(AccountTool, DeviceIsRefusedWithStatus2) {
  const test::ProgramResult result = setCheap("NUL", "6", "agent", "pw\n");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "flightdesk-accounts: NUL: is a character device, not a regular file\n");
}

}  // namespace
