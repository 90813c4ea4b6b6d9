// The demos' windows as a desktop sees them, on an X server of the test's own: the window
// class their menu entries name (StartupWMClass), so that a desktop can match a running
// demo to its entry, and the project's icon from install/icons, pixel for pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/real_window.h"
#include "testing/run_program.h"

namespace {

struct Demo {
  const char* program;
  const char* title;  // a pattern, as xdotool takes it
  const char* entry;  // install/<entry>.desktop, install/icons/<entry>.png
};

const Demo Demos[] = {{QUOVAINTRO_PATH, "Zefa/KRB", "quova-intro"},
                      {QUOVABLOBS_PATH, "Simple Window \\.\\.\\.ayta", "quova-blobs"}};

std::string StartupWMClass(const std::string& entry) {
  std::ifstream file(std::string(INSTALL_DIR "/") + entry + ".desktop");
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("StartupWMClass=", 0) == 0) return line.substr(15);
  }
  return "";
}

// The icon as _NET_WM_ICON carries it: width, height, then one 0xAARRGGBB per pixel.
std::vector<std::uint64_t> IconCardinals(const std::string& entry) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string path = std::string(INSTALL_DIR "/icons/") + entry + ".png";
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_ARGB;
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  std::vector<std::uint64_t> cardinals{image.width, image.height};
  for (std::size_t i = 0; i < bytes.size(); i += 4)
    cardinals.push_back(std::uint64_t(bytes[i]) << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 |
                        bytes[i + 3]);
  return cardinals;
}

// One property of the window, as xprop prints it after " = " in the format given: "32c" for
// numbers, "8s" for strings.
std::string Property(const std::string& window, const std::string& name, const std::string& format) {
  const test::ProgramResult result =
      test::RunProgram({"/usr/bin/xprop", {"-id", window, "-notype", "-f", name, format, " = $0+", name}});
  const std::size_t equals = result.out.find(" = ");
  return equals == std::string::npos ? result.out : result.out.substr(equals + 3);
}

std::vector<std::uint64_t> Numbers(const std::string& text) {
  std::vector<std::uint64_t> numbers;
  std::istringstream in(text);
  for (std::string field; std::getline(in, field, ',');) numbers.push_back(std::stoull(field));
  return numbers;
}

TEST(DemoWindows, CarryTheirMenuEntrysClassAndTheProjectsIcon) {
  test::PrivateScreen screen(1024, 768);
  ASSERT_TRUE(screen.Started()) << "no Xvfb";
  for (const Demo& demo : Demos) {
    SCOPED_TRACE(demo.entry);
    const std::string wmClass = StartupWMClass(demo.entry);
    ASSERT_FALSE(wmClass.empty()) << demo.entry << ".desktop names no StartupWMClass";
    const std::vector<std::uint64_t> icon = IconCardinals(demo.entry);
    ASSERT_EQ(icon.size(), 2 + icon[0] * icon[1]) << "install/icons/" << demo.entry << ".png does not decode";

    test::WindowedProgram program({demo.program, {}, {{"VORNGFX_WINDOWED", "1"}}, SHIPPED_DATA_DIR});
    const std::string window = program.WaitForWindow(demo.title, 20);
    ASSERT_FALSE(window.empty()) << "no window appeared; the program said: " << program.Errors();
    EXPECT_EQ(Property(window, "WM_CLASS", "8s"), "\"" + wmClass + "\", \"" + wmClass + "\"");
    EXPECT_EQ(Numbers(Property(window, "_NET_WM_ICON", "32c")), icon);
  }
}

}  // namespace
