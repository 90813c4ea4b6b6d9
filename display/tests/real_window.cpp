/*
 * Starts a program in a child process, then finds its window, takes its picture and sends it keys
 * by running xdotool and xwd through the shell. The child's standard error goes to a temporary
 * file, which can be read during the run and is removed with the Program object. Once the child's
 * exit has been collected its process id is set to -1, so that the destructor leaves it alone.
 */
#include "display/tests/real_window.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace realwindow {

namespace {

std::string Run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    pclose(pipe);
  }
  return output;
}

// The cast to an unsigned byte comes first because char may be signed: 0xFF would otherwise widen
// to 0xFFFFFFFF and spoil the higher bits.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

}  // namespace

std::string WhyNoScreen() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0')
    return "DISPLAY is not set: run these tests through `make test`, which starts Xvfb";
  if (std::system("xdotool getdisplaygeometry >/dev/null 2>&1") != 0)
    return std::string("no X server answers on DISPLAY=") + display;
  return "";
}

Program::Program(const std::string& path, const std::string& folder, const std::vector<std::string>& environment) {
  char pattern[] = "/tmp/real-window-errors-XXXXXX";
  const int errors = mkstemp(pattern);
  errorFile_ = pattern;
  pid_ = fork();
  if (pid_ == 0) {
    // Until exec the child leaves by _exit, which skips the exit handlers and stream buffers it
    // copied from the test. After chdir, a relative `path` is looked up in `folder`.
    if (chdir(folder.c_str()) != 0) _exit(126);
    dup2(errors, STDERR_FILENO);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errors);
}

Program::~Program() {
  int status;
  if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  std::remove(errorFile_.c_str());
}

std::string Program::WaitForWindow(const std::string& title, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    // The title becomes part of a regular expression inside single quotes, so it must hold no
    // single quote, and characters such as a dot keep their pattern meaning.
    std::istringstream ids(Run("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " --name '^" + title +
                               "$' 2>/dev/null"));
    std::string id;
    if (ids >> id) return id;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

// A normal exit gives its own status, a signal 128 plus its number, such as 137 for SIGKILL. On a
// timeout `*exitStatus` is not written.
bool Program::WaitForExit(double seconds, int* exitStatus) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status;
  while (std::chrono::steady_clock::now() < end) {
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) {
      pid_ = -1;
      *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string Program::Errors() const {
  std::ifstream file(errorFile_);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// xwd writes a big-endian header of 25 words, the window name, a colour map of 12-byte
// entries, then the rows; a 24-bit TrueColor screen gives 32 bits per pixel.
Screenshot TakeScreenshot(const std::string& windowId) {
  const std::string dump = Run("xwd -silent -id " + windowId + " 2>/dev/null");
  Screenshot shot;
  if (dump.size() < 100) return shot;
  const std::uint32_t headerSize = BigEndian32(dump, 0);
  const int width = int(BigEndian32(dump, 16)), height = int(BigEndian32(dump, 20));
  const std::uint32_t byteOrder = BigEndian32(dump, 28), bitsPerPixel = BigEndian32(dump, 44);
  const std::uint32_t bytesPerLine = BigEndian32(dump, 48), colours = BigEndian32(dump, 76);
  // The header size includes the window name, so the colour map follows it directly: a header of
  // 107 bytes and 256 colours put the first row at 107 + 3072 = 3179.
  const std::size_t start = headerSize + std::size_t(colours) * 12;
  if (bitsPerPixel != 32 || dump.size() < start + std::size_t(bytesPerLine) * height) return shot;
  shot.width = width;
  shot.height = height;
  shot.pixels.resize(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t at = start + std::size_t(y) * bytesPerLine + 4 * std::size_t(x);
      const std::uint32_t big = BigEndian32(dump, at);
      // Pixel 0x00112233 stored least significant byte first is 33 22 11 00, which reads as
      // 0x33221100 until it is swapped.
      const std::uint32_t pixel = byteOrder == 0 ? __builtin_bswap32(big) : big;  // 0: least significant first
      shot.pixels[std::size_t(y) * width + x] = pixel & 0x00FFFFFF;
    }
  return shot;
}

bool PressKey(const std::string& windowId, const std::string& key) {
  // The key goes to whichever window has the focus, hence the activation first, with --sync to
  // wait for it. The semicolon makes the result that of the key command alone.
  return std::system(("xdotool windowactivate --sync " + windowId + " >/dev/null 2>&1; xdotool key " + key +
                      " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace realwindow
