#include "testing/run_program.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/files/wide_text.h"

namespace test {

namespace {

[[noreturn]] void FailSystemCall(const char* what) {
  throw std::runtime_error(std::string(what) + " failed: " + files::SystemErrorText(GetLastError()));
}

// Closes a handle however the run ends.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE* Out() { return &handle_; }
  HANDLE Get() const { return handle_; }
  void Close() {
    if (handle_) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// One argument as the C runtime's parser reads it back: quotes around it, a quote inside
// escaped, and backslashes doubled only where a quote follows them.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring text = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, L'\\');
  return text + L"\"";
}

// Names of environment variables compare without regard to case on Windows.
struct CaseBlind {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
      return std::towupper(x) < std::towupper(y);
    });
  }
};

// This process's environment with the command's changes, as CreateProcessW takes it.
std::wstring EnvironmentBlock(const Environment& changes) {
  std::map<std::wstring, std::wstring, CaseBlind> variables;
  wchar_t* inherited = GetEnvironmentStringsW();
  for (const wchar_t* entry = inherited; *entry; entry += std::wcslen(entry) + 1) {
    const std::wstring text = entry;
    // Entries such as "=C:=C:\..." keep each drive's folder; their name starts at the '='.
    const std::size_t equals = text.find(L'=', 1);
    if (equals != std::wstring::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  FreeEnvironmentStringsW(inherited);
  for (const auto& [name, value] : changes) {
    if (value)
      variables[files::Widened(name)] = files::Widened(*value);
    else
      variables.erase(files::Widened(name));
  }
  std::wstring block;
  for (const auto& [name, value] : variables) block += name + L"=" + value + L'\0';
  return block + L'\0';
}

// Reads a pipe to its end.
std::string Drain(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0) text.append(buffer, count);
  return text;
}

// Handles are inherited by every child created while they are inheritable: the pipes of one
// run are made and handed over under this lock, so that a run on another thread never holds
// them open.
std::mutex creatingChildren;

}  // namespace

ProgramResult RunProgram(const Command& command, const std::string& input) {
  Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
  PROCESS_INFORMATION process{};
  std::wstring commandLine = Quoted(files::Widened(command.path));
  for (const std::string& argument : command.arguments)
    commandLine += L" " + Quoted(files::Widened(argument));
  std::wstring environment = EnvironmentBlock(command.environment);
  const std::wstring folder = files::Widened(command.folder);
  {
    const std::lock_guard<std::mutex> lock(creatingChildren);
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(inRead.Out(), inWrite.Out(), &inheritable, 0) ||
        !CreatePipe(outRead.Out(), outWrite.Out(), &inheritable, 0) ||
        !CreatePipe(errRead.Out(), errWrite.Out(), &inheritable, 0))
      FailSystemCall("CreatePipe");
    for (HANDLE own : {inWrite.Get(), outRead.Get(), errRead.Get()})
      SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.Get();
    startup.hStdOutput = outWrite.Get();
    startup.hStdError = errWrite.Get();
    const BOOL started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                       environment.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    inRead.Close();
    outWrite.Close();
    errWrite.Close();
    if (!started) {
      ProgramResult failed;
      const DWORD attributes = folder.empty() ? 0 : GetFileAttributesW(folder.c_str());
      failed.exitStatus = attributes == INVALID_FILE_ATTRIBUTES ? 126 : 127;
      return failed;
    }
  }
  const Handle processHandle(process.hProcess);
  CloseHandle(process.hThread);

  // The program may stop reading at any point: the write then fails and the rest is dropped.
  std::thread feeder([&] {
    std::size_t written = 0;
    DWORD count = 0;
    while (written < input.size() &&
           WriteFile(inWrite.Get(), input.data() + written,
                     static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 1 << 16)), &count,
                     nullptr))
      written += count;
    inWrite.Close();
  });
  ProgramResult result;
  std::thread errors([&] { result.err = Drain(errRead.Get()); });
  result.out = Drain(outRead.Get());
  errors.join();
  feeder.join();
  WaitForSingleObject(processHandle.Get(), INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(processHandle.Get(), &status);
  result.exitStatus = static_cast<int>(status);
  return result;
}

}  // namespace test
