// LoadJPEG on pictures made here with TurboJPEG's encoder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "display/VornGFX.h"
#include "headless/start.h"
#include "testing/pixels.h"
#include "testing/temporary_folder.h"

namespace {

// 8 x 8 blocks of flat colour survive JPEG coding at full quality almost unchanged.
std::uint32_t BlockColour(int x, int y) {
  static const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                          0x000000, 0x808080, 0xFFFF00};
  // The index grows by 1 to the right and by 3 downwards, modulo 7, so blocks that share an edge
  // never have the same colour. Pixel (8, 8) has index (1 + 3) % 7 = 4, black.
  return colours[(x / 8 + 3 * (y / 8)) % 7];
}

std::vector<unsigned char> EncodeBlocks(int width, int height) {
  std::vector<unsigned char> pixels(std::size_t(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = BlockColour(x, y);
      unsigned char* p = &pixels[(std::size_t(y) * width + x) * 3];
      p[0] = colour >> 16;
      p[1] = colour >> 8;
      p[2] = colour;
    }
  }
  tjhandle encoder = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // Pitch 0 means tightly packed rows. TJSAMP_444 keeps colour at full resolution, so that a
  // block's colour does not mix with its neighbour's. With `jpeg` null the encoder allocates the
  // buffer itself, which is why tjFree releases it after the copy.
  EXPECT_EQ(tjCompress2(encoder, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 100, 0),
            0);
  std::vector<unsigned char> file(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(encoder);
  return file;
}

// Lets each colour channel be off by 2 for the loss in coding. The top byte is left out, since the
// test of zero top bytes checks it exactly.
bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) return false;
  }
  return true;
}

// Where the frame header (SOF0, which the encoder writes) starts.
std::size_t FrameHeaderAt(const std::vector<unsigned char>& jpeg) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i;
  ADD_FAILURE() << "no frame header";
  return 0;
}

// The same stream with another size in its frame header: height, then width, big-endian.
std::vector<unsigned char> WithSize(std::vector<unsigned char> jpeg, int width, int height) {
  // The marker (2 bytes), the segment length (2) and the sample precision (1) come before the
  // height, hence 5. A width of 8193 is 0x2001 and is stored as 20 01.
  const std::size_t at = FrameHeaderAt(jpeg) + 5;
  jpeg[at] = std::uint8_t(height >> 8);
  jpeg[at + 1] = std::uint8_t(height);
  jpeg[at + 2] = std::uint8_t(width >> 8);
  jpeg[at + 3] = std::uint8_t(width);
  return jpeg;
}

class LoadJpeg : public testing::Test {
 protected:
  void SetUp() override {
    Write("blocks.jpg", EncodeBlocks(48, 24));
    std::vector<unsigned char> whole = EncodeBlocks(48, 24);
    Write("truncated.jpg", std::vector<unsigned char>(whole.begin(), whole.begin() + long(whole.size() / 2)));
    Write("corrupt.jpg",
          std::vector<unsigned char>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    Write("empty.jpg", {});
    std::filesystem::create_directory(Path("folder.jpg"));
    // Nothing writes to this FIFO, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(Path("fifo.jpg").c_str(), 0600), 0);
    // The markers before the frame header, then the end marker: tables and no picture.
    const std::size_t frame = FrameHeaderAt(whole);
    std::vector<unsigned char> tables(whole.begin(), whole.begin() + long(frame));
    Write("cut-in-header.jpg", tables);
    tables.insert(tables.end(), {0xFF, 0xD9});
    Write("tables-only.jpg", tables);
    // Only the header changes in these three, so the files stay small whatever size they claim.
    // 8193 is one over the side limit; 8192 x 4097 = 33,562,624 pixels keeps to that limit but is
    // one row over 8192 x 4096 = 33,554,432.
    Write("huge.jpg", WithSize(whole, 65500, 65500));
    Write("too-wide.jpg", WithSize(whole, 8193, 24));
    Write("too-many-pixels.jpg", WithSize(EncodeBlocks(8, 8), 8192, 4097));
    Write("widest.jpg", EncodeBlocks(8192, 8));
    Write("largest.jpg", EncodeBlocks(8192, 4096));
  }
  void Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    test::WriteFile(Path(name), std::string(bytes.begin(), bytes.end()));
  }
  std::string Path(const std::string& name) const { return folder.Path(name); }

  test::TemporaryFolder folder;
  const std::string directory = folder.Root();
  // Members are initialised in the order they are declared, so this comma expression runs
  // StartLayers before `gfx` is constructed; moved below `gfx`, it would come too late.
  // `directory` needs `folder` before it in the same way.
  bool headless = (headless::StartLayers(), true);  // before the display is made
  VornGFX gfx{64, 48, 32, 1, 2};
};

TEST_F(LoadJpeg, PictureOfTheSurfaceSizeFillsItWithZeroTopBytes) {
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(48, 24, &surface);
  gfx.LoadJPEG(Path("blocks.jpg").c_str(), surface);
  int far = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 48; ++x) {
      ASSERT_EQ(test::PixelAt(*surface, x, y) >> 24, 0u) << x << ", " << y;
      if (!Near(test::PixelAt(*surface, x, y), BlockColour(x, y))) ++far;
    }
  }
  EXPECT_EQ(far, 0);
  gfx.ReleaseSurface(surface);
}

TEST_F(LoadJpeg, PictureOfAnotherSizeIsScaledByTheNearestNeighbourRule) {
  IDirectDrawSurface7* natural = nullptr;
  gfx.CreateSurface(48, 24, &natural);
  // The scaled pictures are compared with the same file loaded at its own size, not with
  // BlockColour, so coding losses cancel out and the pixels must match exactly.
  gfx.LoadJPEG(Path("blocks.jpg").c_str(), natural);
  for (auto [width, height] : {std::pair{96, 48}, std::pair{31, 40}}) {
    IDirectDrawSurface7* scaled = nullptr;
    gfx.CreateSurface(std::uint16_t(width), std::uint16_t(height), &scaled);
    gfx.LoadJPEG(Path("blocks.jpg").c_str(), scaled);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The centre of column x lies (2x + 1) / (2 * width) of the way across: at width 31,
        // column 30 takes 61 * 48 / 62 = 47, the last source column.
        int sx = (2 * x + 1) * 48 / (2 * width);
        int sy = (2 * y + 1) * 24 / (2 * height);
        ASSERT_EQ(test::PixelAt(*scaled, x, y), test::PixelAt(*natural, sx, sy))
            << width << "x" << height << " at " << x << ", " << y;
      }
    }
    gfx.ReleaseSurface(scaled);
  }
  gfx.ReleaseSurface(natural);
}

// Every reason a picture cannot be loaded stops the program with one message naming the
// file and the reason, status 1; a header claiming an absurd size is refused before
// anything of that size is allocated.
TEST_F(LoadJpeg, UnloadablePicturesStopTheProgramNamingTheFileAndTheReason) {
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(48, 24, &surface);
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"missing.jpg", "No such file or directory"},
      {"folder.jpg", "Is a directory"},
      {"fifo.jpg", "not a regular file"},
      {"empty.jpg", "empty file"},
      {"truncated.jpg", "truncated"},
      {"cut-in-header.jpg", "truncated"},
      {"corrupt.jpg", "not a JPEG picture"},
      {"tables-only.jpg", "its header gives no picture size"},
      {"huge.jpg",
       "its header claims 65500 x 65500 pixels; pictures of at most 8192 on a side and 32 Mpixel are loaded"},
      {"too-wide.jpg", "its header claims 8193 x 24 pixels"},
      {"too-many-pixels.jpg", "its header claims 8192 x 4097 pixels"},
  };
  for (const auto& c : cases) {
    std::string path = Path(c.name);
    const std::string where = path.substr(0, path.rfind('/'));
    // EXPECT_EXIT runs the load in a child process, so the exit does not end the test program. The
    // pattern is anchored at both ends and admits no newline before the last, so a second line of
    // output fails it.
    EXPECT_EXIT(gfx.LoadJPEG(path.c_str(), surface), testing::ExitedWithCode(1),
                std::string("^[^\n]*: cannot load the picture \"") + path + "\" \\(looked in " + where +
                    "\\): " + c.reason + "[^\n]*\n$")
        << c.name;
  }
  // A name relative to the working directory: the message says which folder that was.
  EXPECT_EXIT(
      {
        if (chdir(directory.c_str()) == 0) gfx.LoadJPEG("missing.jpg", surface);
      },
      testing::ExitedWithCode(1),
      "cannot load the picture \"missing.jpg\" \\(looked in " + directory + "\\): No such file");
  gfx.ReleaseSurface(surface);
}

// The largest pictures allowed still load (scaled onto the surface).
TEST_F(LoadJpeg, PicturesUpToTheLimitsLoad) {
  IDirectDrawSurface7* surface = nullptr;
  gfx.CreateSurface(8, 8, &surface);
  // A load that succeeds returns, so the child needs exit(0) to end with a status that a refused
  // load, ending with 1, cannot give. largest.jpg is at both limits: 8192 on a side and 8192 x
  // 4096 pixels.
  for (const char* name : {"widest.jpg", "largest.jpg"}) {
    EXPECT_EXIT(
        {
          gfx.LoadJPEG(Path(name).c_str(), surface);
          std::exit(0);
        },
        testing::ExitedWithCode(0), "")
        << name;
  }
  gfx.ReleaseSurface(surface);
}

}  // namespace
