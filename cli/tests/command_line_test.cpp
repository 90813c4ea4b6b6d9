// --help, --version and refusals of every program and tool, run through a shell in an empty
// folder: what they print where, their exit status, and that a refusal writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/version.h"
#include "testing/child_process.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

struct Tool {
  const char* name;
  const char* path;
};

// The tools refuse what they do not know; the programs of the demos and flightdesk ignore it.
// Each answers by the name it is installed under.
const Tool Tools[] = {{"quova-make-song", MAKE_SONG_PATH},
                      {"quova-make-pictures", MAKE_PICTURES_PATH},
                      {"quova-capture", CAPTURE_PATH},
                      {"quova-bench", BENCH_PATH},
                      {"flightdesk-accounts", FLIGHTDESK_ACCOUNTS_PATH}};
const Tool Programs[] = {
    {"flightdesk", FLIGHTDESK_PATH}, {"quovaintro", QUOVAINTRO_PATH}, {"quovablobs", QUOVABLOBS_PATH}};

struct Result {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<std::string> written;  // what appeared in the working folder
};

// Runs `command` through the shell in a fresh empty folder, with nothing on standard input
// and no screen: a demo that started instead of answering would stop with a message.
Result RunInEmptyFolder(const std::string& command) {
  const test::TemporaryFolder work;
  const test::ProgramResult run =
      test::RunProgram({"/bin/sh",
                        {"-c", command},
                        {{"DISPLAY", test::Unset}, {"WAYLAND_DISPLAY", test::Unset}},
                        work.Root()});
  Result result{run.exitStatus, run.out, run.err, {}};
  for (const auto& entry : fs::recursive_directory_iterator(work.Root())) {
    result.written.push_back(entry.path().lexically_relative(work.Root()).string());
  }
  return result;
}

TEST(CommandLine, HelpIsUsageOnStandardOutput) {
  std::vector<Tool> everything(std::begin(Tools), std::end(Tools));
  everything.insert(everything.end(), std::begin(Programs), std::end(Programs));
  for (const Tool& tool : everything) {
    for (const char* option : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(tool.name) + " " + option);
      const Result result = RunInEmptyFolder(std::string(tool.path) + " " + option);
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(result.out.rfind(std::string("usage: ") + tool.name, 0), 0u) << result.out;
      EXPECT_EQ(result.out.back(), '\n');
      EXPECT_EQ(result.err, "");
      EXPECT_TRUE(result.written.empty());
    }
  }
}

TEST(CommandLine, VersionIsTheProjects) {
  std::vector<Tool> everything(std::begin(Tools), std::end(Tools));
  everything.insert(everything.end(), std::begin(Programs), std::end(Programs));
  for (const Tool& tool : everything) {
    SCOPED_TRACE(tool.name);
    const Result result = RunInEmptyFolder(std::string(tool.path) + " --version");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string(tool.name) + " " + cli::ProjectVersion + "\n");
    EXPECT_EQ(result.err, "");
  }
}

// Output is written out only when the program ends; a standard output that takes nothing
// is a failure then, as for any other file: status 1 and one line saying so.
TEST(CommandLine, OutputThatIsLostIsAWriteError) {
  std::vector<std::pair<std::string, std::string>> runs;  // name, command
  std::vector<Tool> everything(std::begin(Tools), std::end(Tools));
  everything.insert(everything.end(), std::begin(Programs), std::end(Programs));
  for (const Tool& tool : everything) {
    for (const char* option : {" --help", " --version"})
      runs.push_back({tool.name, tool.path + std::string(option)});
  }
  runs.push_back({"quova-capture", CAPTURE_PATH " blobs --frames 0..20"});
  runs.push_back({"quova-bench", BENCH_PATH " --benchmark_filter=floor/memcpy --benchmark_min_time=0.01"});
  runs.push_back({"quova-make-song", MAKE_SONG_PATH " quova.mod"});
  for (const auto& [name, command] : runs) {
    const Result result = RunInEmptyFolder(command + " >/dev/full");
    EXPECT_EQ(result.status, 1) << command;
    // The last line; the benchmark library's report of the machine comes before it. The
    // system's reason is there when the last write is the one that failed.
    const std::size_t last = result.err.rfind('\n', result.err.size() - 2) + 1;
    EXPECT_EQ(result.err.substr(last).rfind(name + ": write error on standard output", 0), 0u)
        << command << ":\n"
        << result.err;
  }
}

TEST(CommandLine, TheDemosHelpNamesTheirKeysAndSettings) {
  for (const char* path : {QUOVAINTRO_PATH, QUOVABLOBS_PATH}) {
    const std::string help = RunInEmptyFolder(std::string(path) + " --help").out;
    for (const char* word :
         {"Escape", "Alt+Enter", "F11", "VORNGFX_WINDOWED", "VORNGFX_FILTER=sharp|nearest|linear",
          "VORNGFX_SCALE=fit|integer", "VORNGFX_VSYNC", "VORNGFX_DISPLAY"}) {
      EXPECT_NE(help.find(word), std::string::npos) << path << " --help lacks " << word;
    }
  }
  EXPECT_NE(RunInEmptyFolder(std::string(QUOVAINTRO_PATH) + " --help").out.find("QUOVAINTRO_SONG"),
            std::string::npos);
  EXPECT_NE(RunInEmptyFolder(std::string(FLIGHTDESK_PATH) + " --help").out.find("FLIGHTDESK_ACCOUNTS"),
            std::string::npos);
}

TEST(CommandLine, AToolRefusesAnUnknownOptionInOneLineAndWritesNothing) {
  for (const Tool& tool : Tools) {
    for (const char* arguments : {"--bogus", "-x out", "out -x"}) {
      SCOPED_TRACE(std::string(tool.name) + " " + arguments);
      const Result result = RunInEmptyFolder(std::string(tool.path) + " " + arguments);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err.rfind(std::string(tool.name) + ": ", 0), 0u) << result.err;
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
      EXPECT_TRUE(result.written.empty()) << result.written.front();
    }
  }
}

TEST(CommandLine, ToolFailuresSayWhyAndLeaveNothingHalfDone) {
  struct Case {
    const char* command;
    int status;
    const char* message;
  };
  const Case cases[] = {
      // The system's reason, not only that the write failed.
      {MAKE_SONG_PATH " missing/quova.mod", 1, "cannot write missing/quova.mod: No such file or directory"},
      // Neither folder is made; not even the JPEG files go out when the preview folder is missing.
      {"mkdir out && " MAKE_PICTURES_PATH " out --png missing", 1, "the folder missing does not exist"},
      {MAKE_PICTURES_PATH " missing", 1, "the folder missing does not exist"},
      {MAKE_PICTURES_PATH, 2, "needs the folder OUTDIR"},
      {CAPTURE_PATH, 2, "intro, blobs or video"},
      {CAPTURE_PATH " movie", 2, "\"movie\" is neither intro, blobs nor video"},
      {FLIGHTDESK_ACCOUNTS_PATH " set accounts.conf 6", 2, "usage: flightdesk-accounts set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const Result result = RunInEmptyFolder(c.command);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.written.empty() || result.written == std::vector<std::string>{"out"})
        << result.written.front();
  }
}

TEST(CommandLine, FlightdeskIgnoresOtherArguments) {
  // It goes on to read its accounts as without the argument.
  const Result flightdesk =
      RunInEmptyFolder(std::string("FLIGHTDESK_ACCOUNTS=/nonexistent ") + FLIGHTDESK_PATH + " extra");
  EXPECT_EQ(flightdesk.status, 2);
  EXPECT_NE(flightdesk.err.find("/nonexistent"), std::string::npos) << flightdesk.err;
}

TEST(Bench, WritesNoColourIntoAPipeOrADumbTerminal) {
  for (const char* terminal : {"xterm-256color", "dumb"}) {
    const Result result = RunInEmptyFolder(std::string("TERM=") + terminal + " " + BENCH_PATH +
                                           " --benchmark_filter=floor --benchmark_min_time=0.01 | cat");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("floor/memcpy_frame"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << terminal;
  }
}

}  // namespace
