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
#include <cstring>

#include "flightdesk/tests/test_support.h"
#include "testing/child_process.h"
#include "testing/temporary_folder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif

// What the session's leader saw happen to the program: it stopped, or it ended.
struct JobEvent {
  bool stopped;
  int status;  // as waitpid gives it
};

// flightdesk as a shell runs a job: the terminal's session leader starts it in a process
// group of its own, in the foreground, and reports each stop and the end through a pipe.
// (A session leader stopped by Ctrl-Z would not stop: its group would be orphaned.)
class TerminalSession {
 public:
  explicit TerminalSession(const std::string& accounts) {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    int events[2];
    if (pipe(events) != 0) throw std::runtime_error("pipe failed");
    leader = fork();
    if (leader == 0) {
      close(master);
      close(events[0]);
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      runJob(accounts, events[1]);
    }
    close(events[1]);
    reports = events[0];
    if (read(reports, &program, sizeof program) != sizeof program) throw std::runtime_error("no job");
  }
  ~TerminalSession() {
    if (!exited) {
      kill(program, SIGKILL);
      kill(leader, SIGKILL);
    }
    waitpid(leader, nullptr, 0);
    close(reports);
    close(master);
    close(slave);
  }

  pid_t programId() const { return program; }

  // The next stop or end of the program; false when none came within 30 seconds.
  bool nextEvent(JobEvent& event) {
    pollfd fd{reports, POLLIN, 0};
    return poll(&fd, 1, 30'000) == 1 && read(reports, &event, sizeof event) == sizeof event;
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

  // Waits for the echo to be as wanted, for up to ten seconds.
  bool echoBecomes(bool on) const {
    for (int tries = 0; tries < 1000 && echoIsOn() != on; ++tries) usleep(10'000);
    return echoIsOn() == on;
  }

  int waitForExit() {
    JobEvent event{true, 0};
    while (event.stopped) {
      if (!nextEvent(event)) return -1;
    }
    exited = true;
    // What the program wrote last is in the terminal's buffer by now.
    while (readScreen(0)) {
    }
    return event.status;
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

  // In the session leader: starts the program as the foreground job and reports on it.
  [[noreturn]] void runJob(const std::string& accounts, int events) {
    const pid_t job = test::StartChild({FLIGHTDESK_PATH, {}, {{"FLIGHTDESK_ACCOUNTS", accounts}}}, [&] {
      close(events);
      // Taking the terminal from the background would otherwise stop the job itself.
      signal(SIGTTOU, SIG_IGN);
      setpgid(0, 0);
      tcsetpgrp(slave, getpid());
      // As a shell starts a job: every signal at its default, none blocked (the tests
      // themselves ignore SIGPIPE).
      for (int each = 1; each < NSIG; ++each) signal(each, SIG_DFL);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, fd);
      close(slave);
    });
    [[maybe_unused]] ssize_t ignored = write(events, &job, sizeof job);
    for (;;) {
      JobEvent event{};
      if (waitpid(job, &event.status, WUNTRACED) != job) _exit(1);
      event.stopped = WIFSTOPPED(event.status);
      ignored = write(events, &event, sizeof event);
      if (!event.stopped) _exit(0);
    }
  }

  int master = -1;
  int slave = -1;
  pid_t leader = -1;
  pid_t program = -1;
  int reports = -1;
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

TEST_F(TerminalTest, EchoComesBackOnEverySignalThatEndsTheProgram) {
  for (const int signal : {SIGUSR1, SIGALRM, SIGABRT, SIGSEGV, SIGHUP, SIGTERM, SIGPIPE, SIGRTMIN + 1}) {
    TerminalSession session(accounts);
    ASSERT_TRUE(session.waitFor("\nPress Enter to login..."));
    session.type("\nlindqar\n");
    ASSERT_TRUE(session.waitFor("\nPlease Enter Password: "));
    ASSERT_TRUE(session.echoBecomes(false));
    kill(session.programId(), signal);
    const int status = session.waitForExit();
    if (AddressSanitizer && signal == SIGSEGV)  // its report ends the program with status 1
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    else
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << " " << status;
    EXPECT_TRUE(session.echoIsOn()) << strsignal(signal);
  }
}

TEST_F(TerminalTest, CtrlZAtPasswordGivesEchoBackAndForegroundTakesItAway) {
  TerminalSession session(accounts);
  ASSERT_TRUE(session.waitFor("\nPress Enter to login..."));
  session.type("\nlindqar\n");
  ASSERT_TRUE(session.waitFor("\nPlease Enter Password: "));
  ASSERT_TRUE(session.echoBecomes(false));

  session.type("\x1a");  // Ctrl-Z
  JobEvent event{};
  ASSERT_TRUE(session.nextEvent(event));
  ASSERT_TRUE(event.stopped && WSTOPSIG(event.status) == SIGTSTP) << event.status;
  EXPECT_TRUE(session.echoIsOn());

  // What "fg" does: the job keeps the terminal and is continued.
  kill(session.programId(), SIGCONT);
  EXPECT_TRUE(session.echoBecomes(false));
  session.type("bram\n");
  ASSERT_TRUE(session.waitFor("\nfound\n\n3\n"));
  EXPECT_TRUE(session.echoIsOn());
  session.type("3\n");
  const int status = session.waitForExit();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(session.screen.find("bram"), std::string::npos) << session.screen;
}

}  // namespace
