// flightdesk on a pseudo-terminal: every prompt shows before the program waits for its
// answer, and the typed password never shows.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "flightdesk/tests/test_support.h"
#include "testing/temporary_folder.h"

namespace {

class TerminalSession {
 public:
  explicit TerminalSession(const std::string& accounts) {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    child = test::StartChild({FLIGHTDESK_PATH, {}, {{"FLIGHTDESK_ACCOUNTS", accounts}}}, [this] {
      close(master);
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, fd);
      close(slave);
    });
  }
  ~TerminalSession() {
    if (child > 0 && !exited) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    close(master);
    close(slave);
  }

  // Reads the screen until `text` shows after what was seen before; false on timeout.
  // Nothing has been typed for this prompt yet, so the program wrote it before waiting.
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (screen.find(text, seen) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readScreen(static_cast<int>(left.count()))) return false;
    }
    seen = screen.find(text, seen) + text.size();
    return true;
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master, keys.data(), keys.size()), ssize_t(keys.size()));
  }

  bool echoIsOn() const {
    termios settings{};
    tcgetattr(slave, &settings);
    return (settings.c_lflag & ECHO) != 0;
  }

  int waitForExit() {
    int status = 0;
    waitpid(child, &status, 0);
    exited = true;
    // What the program wrote last is in the terminal's buffer by now.
    while (readScreen(0)) {
    }
    return status;
  }

  std::string screen;

 private:
  // Adds what the terminal shows within the time to the screen, line ends as "\n".
  bool readScreen(int milliseconds) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, milliseconds) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(master, buffer, sizeof buffer);
    for (ssize_t i = 0; i < count; ++i) {
      if (buffer[i] != '\r') screen += buffer[i];
    }
    return count > 0;
  }

  int master = -1;
  int slave = -1;
  pid_t child = -1;
  bool exited = false;
  std::size_t seen = 0;
};

class TerminalTest : public testing::Test {
 protected:
  test::TemporaryFolder folder;
  std::string accounts = folder.Path("accounts.conf");
  void SetUp() override { writeTestAccounts(accounts); }
};

TEST_F(TerminalTest, PromptsShowBeforeEachAnswerAndPasswordStaysHidden) {
  TerminalSession session(accounts);
  const std::pair<const char*, const char*> dialogue[] = {
      {"\nPress Enter to login...", "\n"},
      {"\nPlease Enter User Name: ", "lindqar\n"},
      {"\nPlease Enter Password: ", "bram\n"},
      {"\nfound\n\n3\n", ""},
      {"\n3 -- Exit program\n", "1\n"},
      {"\n1234, 5678, 1256, 3478: ", "1234\n"},
      {"\nName: ", "Anna\n"},
      {"\nSurname: ", "Berg\n"},
      {"\nID letter: ", "k\n"},
      {"\nID Number: ", "42\n"},
      {"\nPassport letter: ", "p\n"},
      {"\nPassport number: ", "77\n"},
      {"\n\nTotal Cost  70", ""},
      {"\n3 -- Exit program\n", "2\n"},
      {"\nPress Enter to see next flight...\n", "\n"},
      {"\nPress Enter to see next flight...\n", "\n"},
      {"\nPress Enter to see next flight...\n", "\n"},
      {"\nPress Enter to see next flight...\n", "\n"},
      {"\n3 -- Exit program\n", "3\n"},
  };
  for (const auto& [prompt, answer] : dialogue) {
    ASSERT_TRUE(session.waitFor(prompt)) << "not on screen: " << prompt << "\nscreen:\n" << session.screen;
    session.type(answer);
  }
  const int status = session.waitForExit();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(session.echoIsOn());
  // Other answers are echoed as typed; the password is not.
  EXPECT_NE(session.screen.find("Please Enter User Name: lindqar\n"), std::string::npos) << session.screen;
  EXPECT_NE(session.screen.find("Please Enter Password: \nfound\n"), std::string::npos) << session.screen;
  EXPECT_EQ(session.screen.find("bram"), std::string::npos) << session.screen;
  EXPECT_NE(session.screen.find("3 -- Exit program\n3\n"), std::string::npos) << session.screen;
}

TEST_F(TerminalTest, EchoComesBackWhenInputEndsOrProgramIsInterrupted) {
  // Ctrl-D at the start of a line ends the input; Ctrl-C sends SIGINT, Ctrl-\ SIGQUIT.
  struct Key {
    const char* typed;
    int signal;  // 0: a normal end
  };
  for (const Key key : {Key{"\x04", 0}, Key{"\x03", SIGINT}, Key{"\x1c", SIGQUIT}}) {
    TerminalSession session(accounts);
    ASSERT_TRUE(session.waitFor("\nPress Enter to login..."));
    session.type("\nlindqar\n");
    ASSERT_TRUE(session.waitFor("\nPlease Enter Password: "));
    EXPECT_FALSE(session.echoIsOn());
    session.type(key.typed);
    const int status = session.waitForExit();
    if (key.signal == 0)
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    else
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == key.signal) << key.signal;
    EXPECT_TRUE(session.echoIsOn());
  }
}

}  // namespace
