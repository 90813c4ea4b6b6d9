// Where capture video puts its file: only on a regular file (or through a link to one),
// under any name a folder takes, and never a partial file, whatever ends the export.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testing/child_process.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class VideoOutput : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return temporary.Path(name); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temporary.Root()))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TemporaryFolder temporary;
};

test::ProgramResult ExportBlobs(const std::string& out, const char* seconds = "0.1") {
  return test::RunProgram({CAPTURE_PATH, {"video", "blobs", "--seconds", seconds, out}});
}

// Renaming the finished file over a device or a FIFO would replace it with a file of its
// own; each is refused before any work and stays what it was.
TEST_F(VideoOutput, RefusesWhatIsNotARegularFileAndLeavesItAlone) {
  ASSERT_EQ(mkfifo(Path("fifo.mp4").c_str(), 0600), 0);
  // A device node of the null device's numbers, in the test's own folder (as root only).
  const bool device = mknod(Path("null.mp4").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  fs::create_directory(Path("folder.mp4"));
  fs::create_symlink("fifo.mp4", Path("fifo-link.mp4"));
  fs::create_symlink("folder.mp4", Path("folder-link.mp4"));
  struct Case {
    std::string name;
    fs::file_type type;
    const char* says;
  };
  std::vector<Case> cases = {
      {"fifo.mp4", fs::file_type::fifo, "\" is a FIFO, not a regular file"},
      {"fifo-link.mp4", fs::file_type::symlink, "/fifo.mp4\" is a FIFO, not a regular file"},
      {"folder-link.mp4", fs::file_type::symlink, "/folder.mp4\" is a folder"}};
  if (device)
    cases.push_back({"null.mp4", fs::file_type::character, "/null.mp4\" is a device, not a regular file"});
  for (const Case& c : cases) {
    const test::ProgramResult run = ExportBlobs(Path(c.name));
    EXPECT_EQ(run.exitStatus, 2) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(fs::symlink_status(Path(c.name)).type(), c.type) << c.name;
  }
  std::vector<std::string> expected = {"fifo-link.mp4", "fifo.mp4", "folder-link.mp4", "folder.mp4"};
  if (device) expected.push_back("null.mp4");
  EXPECT_EQ(Names(), expected);
}

// As flightdesk-accounts does: a link stays a link and its target becomes the video.
TEST_F(VideoOutput, WritesThroughALinkAndADanglingLinkMakesItsTarget) {
  test::WriteFile(Path("old.mp4"), "old");
  fs::create_symlink("old.mp4", Path("link.mp4"));
  fs::create_symlink("new.mp4", Path("dangling.mp4"));
  for (const char* link : {"link.mp4", "dangling.mp4"}) {
    const test::ProgramResult run = ExportBlobs(Path(link));
    EXPECT_EQ(run.exitStatus, 0) << link << ": " << run.err;
    EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
  }
  EXPECT_GT(fs::file_size(Path("old.mp4")), 1000u);
  EXPECT_GT(fs::file_size(Path("new.mp4")), 1000u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.mp4", "link.mp4", "new.mp4", "old.mp4"}));
}

// The temporary's name is derived from OUT's but never longer than a folder entry takes.
TEST_F(VideoOutput, TakesTheLongestNameAFolderTakes) {
  const std::string name = std::string(251, 'n') + ".mp4";
  const test::ProgramResult run = ExportBlobs(Path(name));
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// A file-size limit makes the writes fail (EFBIG) instead of killing the export: the
// usual message, status 1, and no partial file.
TEST_F(VideoOutput, AFileSizeLimitIsAWriteError) {
  const pid_t child =
      test::StartChild({CAPTURE_PATH, {"video", "blobs", "--seconds", "5", Path("o.mp4")}}, [] {
        const rlimit limit{200 * 1024, 200 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
      });
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

// A signal that ends the process still ends it, but removes the temporary first.
TEST_F(VideoOutput, ASignalThatEndsTheExportRemovesItsTemporary) {
  for (int signal : {SIGUSR1, SIGPIPE, SIGQUIT}) {
    const pid_t child = test::StartChild({CAPTURE_PATH, {"video", "blobs", "--lossless", Path("o.mkv")}},
                                         [] { std::signal(SIGPIPE, SIG_DFL); });
    bool writing = false;
    for (int wait = 0; wait < 600 && !writing; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      for (const auto& entry : fs::directory_iterator(temporary.Root()))
        writing |= entry.file_size() > 100000;
    }
    EXPECT_TRUE(writing) << "no temporary file grew";
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << "signal " << signal << ", status " << status;
    EXPECT_EQ(Names(), std::vector<std::string>{}) << "signal " << signal;
  }
}

}  // namespace
