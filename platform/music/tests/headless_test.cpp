/*
 * Checks that headless mode keeps sound from being opened. SDL's disk driver writes what it plays
 * to a file, so that file's absence at the end proves no device was opened.
 */
#include "platform/music/headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/music/music.h"
#include "testing/environment.h"
#include "testing/temporary_folder.h"

namespace {

TEST(Headless, NothingOpensEvenWithAWorkingDriver) {
  const test::TemporaryFolder folder;
  const std::string file = folder.Path("heard.raw");
  test::SetEnvironment("SDL_AUDIODRIVER", "disk");
  test::SetEnvironment("SDL_DISKAUDIOFILE", file.c_str());
  music::EnableHeadless();
  EXPECT_TRUE(music::IsHeadless());
  EXPECT_EQ(FSOUND_Init(44100, 32, 2), FALSE);
  // A song still loads without a device; only playing it is refused.
  FMUSIC_MODULE* song = FMUSIC_LoadSong(SHIPPED_DATA_DIR "/quova.mod");
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(FMUSIC_PlaySong(song), FALSE);
  EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
  FSOUND_Close();
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
