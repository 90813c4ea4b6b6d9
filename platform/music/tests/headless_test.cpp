#include "platform/music/headless.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/music/music.h"

namespace {

namespace fs = std::filesystem;

TEST(Headless, NothingOpensEvenWithAWorkingDriver) {
  const fs::path file = fs::temp_directory_path() / ("music_headless_" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  music::EnableHeadless();
  EXPECT_TRUE(music::IsHeadless());
  EXPECT_EQ(FSOUND_Init(44100, 32, 2), FALSE);
  FMUSIC_MODULE* song = FMUSIC_LoadSong(SHIPPED_SONG);
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(FMUSIC_PlaySong(song), FALSE);
  EXPECT_EQ(FMUSIC_FreeSong(song), TRUE);
  FSOUND_Close();
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
