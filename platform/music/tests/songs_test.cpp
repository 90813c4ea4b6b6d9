/*
 * Checks what loading a song gives for missing, unusable and good files, and what the song calls
 * do without a song. A missing file or null name must stay quiet, while a file that is there but
 * unusable must print exactly one line with its reason. Output is captured around each load, so a
 * stray message from a library fails the test too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/files/program_name.h"
#include "platform/music/music.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(LoadSong, AMissingFileGivesNoSongAndNoMessage) {
  // The cast gives both entries the same type, which the braced list needs.
  for (const char* file : {"/no/such/folder/song.mod", static_cast<const char*>(nullptr)}) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(FMUSIC_LoadSong(file), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

// A file that is there but gives no song: the program then runs silent, and says why once.
TEST(LoadSong, AFileThatIsNoSongGivesNoSongAndOneLineSayingWhy) {
  const test::TemporaryFolder folder;
  const auto write = [&](const std::string& name, const std::string& bytes) {
    test::WriteFile(folder.Path(name), bytes);
    return folder.Path(name);
  };
  const std::string song = test::ReadFile(SHIPPED_DATA_DIR "/quova.mod");
  std::string noise(4000, '\0');
  // A fixed pattern keeps the test repeatable: the bytes begin 13, 151 and never exceed 250.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  const std::string fifo = folder.Path("fifo.mod");
  // Nothing ever writes to this pipe, so a loader that opened it for reading in the ordinary
  // blocking way would hang the test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = write("huge.mod", song);
  // One byte past the limit: 64 * 1048576 + 1 = 67108865. The start is a real song, so only the
  // size can be the reason for refusal.
  fs::resize_file(huge, (64u << 20) + 1);  // sparse: a header that loads, then zeros
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {write("empty.mod", ""), "empty file"},
      {write("text.mod", "This is a letter, not a song.\n"), "too short for a module song"},
      {write("garbage.mod", noise), "not a module song"},
      {write("cut.mod", song.substr(0, 600)), "too short for a module song"},
      {folder.Root(), "Is a directory"},
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {huge, "larger than 64 MiB"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(FMUSIC_LoadSong(c.file.c_str()), nullptr) << c.file;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.file;
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        std::string(files::ProgramName()) + ": cannot play the song \"" + c.file + "\": " + c.reason + "\n");
  }
}

// Since a failed load gives null, a program can pass that result on to these calls unchecked and
// get FALSE back.
TEST(LoadSong, EveryCallAcceptsNoSong) {
  EXPECT_EQ(FMUSIC_SetMasterVolume(nullptr, 100), FALSE);
  EXPECT_EQ(FMUSIC_PlaySong(nullptr), FALSE);
  EXPECT_EQ(FMUSIC_StopSong(nullptr), FALSE);
  EXPECT_EQ(FMUSIC_FreeSong(nullptr), FALSE);
}

TEST(LoadSong, ShippedSongLoads) {
  FMUSIC_MODULE* song = FMUSIC_LoadSong(SHIPPED_DATA_DIR "/quova.mod");
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(FMUSIC_SetMasterVolume(song, 100), TRUE);
  EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
}

}  // namespace
