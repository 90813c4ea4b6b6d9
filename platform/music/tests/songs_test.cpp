#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/music/music.h"

namespace {

namespace fs = std::filesystem;

fs::path WriteFile(const std::string& name, const std::string& bytes) {
  const fs::path path = fs::temp_directory_path() / ("music_test_" + std::to_string(::getpid()) + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(LoadSong, UnreadableFilesGiveNoSongAndNoMessage) {
  const fs::path empty = WriteFile("empty.mod", "");
  const fs::path text = WriteFile("text.mod", "This is a letter, not a song.\n");
  std::string noise(4000, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  const fs::path garbage = WriteFile("garbage.mod", noise);
  const std::string cases[] = {"/no/such/folder/song.mod", empty.string(), text.string(), garbage.string(),
                               fs::temp_directory_path().string()};
  for (const std::string& file : cases) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    FMUSIC_MODULE* song = FMUSIC_LoadSong(file.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << file;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
    EXPECT_EQ(song, nullptr) << file;
  }
  EXPECT_EQ(FMUSIC_LoadSong(nullptr), nullptr);
  fs::remove(empty);
  fs::remove(text);
  fs::remove(garbage);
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
