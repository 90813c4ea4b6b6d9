#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/music/music.h"

namespace {

namespace fs = std::filesystem;

fs::path WriteFile(const std::string& name, const std::string& bytes) {
  const fs::path path = fs::temp_directory_path() / ("music_test_" + std::to_string(::getpid()) + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(LoadSong, AMissingFileGivesNoSongAndNoMessage) {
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
  std::ifstream shipped(SHIPPED_SONG, std::ios::binary);
  const std::string song{std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
  std::string noise(4000, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  const fs::path fifo = fs::temp_directory_path() / ("music_test_" + std::to_string(::getpid()) + "fifo.mod");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = WriteFile("huge.mod", song);
  fs::resize_file(huge, (64u << 20) + 1);  // sparse: a header that loads, then zeros
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {WriteFile("empty.mod", "").string(), "empty file"},
      {WriteFile("text.mod", "This is a letter, not a song.\n").string(), "too short for a module song"},
      {WriteFile("garbage.mod", noise).string(), "not a module song"},
      {WriteFile("cut.mod", song.substr(0, 600)).string(), "too short for a module song"},
      {fs::temp_directory_path().string(), "Is a directory"},
      {fifo.string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {huge.string(), "larger than 64 MiB"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(FMUSIC_LoadSong(c.file.c_str()), nullptr) << c.file;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.file;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(program_invocation_short_name) +
                                                          ": cannot play the song \"" + c.file +
                                                          "\": " + c.reason + "\n");
    if (c.file.rfind(fs::temp_directory_path().string() + "/music_test_", 0) == 0) fs::remove(c.file);
  }
}

TEST(LoadSong, EveryCallAcceptsNoSong) {
  EXPECT_EQ(FMUSIC_SetMasterVolume(nullptr, 100), FALSE);
  EXPECT_EQ(FMUSIC_PlaySong(nullptr), FALSE);
  EXPECT_EQ(FMUSIC_StopSong(nullptr), FALSE);
  EXPECT_EQ(FMUSIC_FreeSong(nullptr), FALSE);
}

TEST(LoadSong, ShippedSongLoads) {
  FMUSIC_MODULE* song = FMUSIC_LoadSong(SHIPPED_SONG);
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(FMUSIC_SetMasterVolume(song, 100), TRUE);
  EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
}

}  // namespace
