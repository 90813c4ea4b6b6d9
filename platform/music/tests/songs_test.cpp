#include <gtest/gtest.h>

#include <string>

#include "platform/music/music.h"
#include "testing/temporary_folder.h"

namespace {

TEST(LoadSong, UnreadableFilesGiveNoSongAndNoMessage) {
  const test::TemporaryFolder folder;
  test::WriteFile(folder.Path("empty.mod"), "");
  test::WriteFile(folder.Path("text.mod"), "This is a letter, not a song.\n");
  std::string noise(4000, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  test::WriteFile(folder.Path("garbage.mod"), noise);
  const std::string cases[] = {"/no/such/folder/song.mod", folder.Path("empty.mod"), folder.Path("text.mod"),
                               folder.Path("garbage.mod"), folder.Root()};
  for (const std::string& file : cases) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    FMUSIC_MODULE* song = FMUSIC_LoadSong(file.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << file;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
    EXPECT_EQ(song, nullptr) << file;
  }
  EXPECT_EQ(FMUSIC_LoadSong(nullptr), nullptr);
}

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
