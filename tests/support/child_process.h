#pragma once
// A forked copy of the test that runs `body` and exits with what it returns, for what a test
// cannot do in its own process: be signalled, be killed, wait on a FIFO. Its standard error comes
// back to the test and its standard output is dropped. A child still running when the time limit
// passes is killed, so a hang fails the test instead of stalling the suite.
//
//   tests::ChildProcess app([] { return app::RunWindow(options); });
//   ASSERT_TRUE(app.WaitForOutput("first frame presented"));
//   app.Signal(SIGHUP);
//   EXPECT_EQ(app.End(), "exit 0");
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace tests {

class ChildProcess {
 public:
  static constexpr int kTimeLimitSeconds = 20;

  explicit ChildProcess(const std::function<int()>& body)
      : m_deadline(std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds)) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(pipeEnds[0]);
      const int nowhere = ::open("/dev/null", O_WRONLY);
      ::dup2(nowhere, STDOUT_FILENO);
      ::close(nowhere);
      ::dup2(pipeEnds[1], STDERR_FILENO);
      ::close(pipeEnds[1]);
      ::_exit(body());  // none of the test's own exit work runs twice
    }
    ::close(pipeEnds[1]);
    m_stderr = pipeEnds[0];
  }
  ~ChildProcess() {
    if (m_pid > 0 && !m_ended) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
    if (m_stderr >= 0) ::close(m_stderr);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads the child's standard error until `done` holds; false when the child closes it first
  // or the time limit passes.
  bool WaitFor(const std::function<bool()>& done) {
    while (!done())
      if (!ReadSome(10)) return done();
    return true;
  }
  bool WaitForOutput(std::string_view text) {
    return WaitFor([&] { return m_output.find(text) != std::string::npos; });
  }
  void Signal(int signal) {
    if (m_pid > 0) ::kill(m_pid, signal);
  }
  // Waits for the end: "exit N", "signal N", or why there is none.
  std::string End() {
    if (m_pid <= 0) return "no child";
    while (ReadSome(-1)) {
    }
    int status = 0;
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= m_deadline) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_ended = true;
        return "still running after " + std::to_string(kTimeLimitSeconds) + " s";
      }
      ::usleep(1000);  // its output ended a moment before the process
    }
    m_ended = true;
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
  }
  const std::string& Output() const { return m_output; }

 private:
  // Waits up to `milliseconds` (-1: up to the time limit) for output; false at the end of the
  // output or of the time limit.
  bool ReadSome(int milliseconds) {
    if (m_stderr < 0) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd wait{m_stderr, POLLIN, 0};
    const int ready =
        ::poll(&wait, 1, static_cast<int>(milliseconds < 0 ? left : std::min<long long>(milliseconds, left)));
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return milliseconds >= 0;
    char buffer[512];
    const ssize_t got = ::read(m_stderr, buffer, sizeof buffer);
    if (got <= 0) {  // the child's end is closed: it has ended
      ::close(m_stderr);
      m_stderr = -1;
      return false;
    }
    m_output.append(buffer, static_cast<size_t>(got));
    return true;
  }

  std::chrono::steady_clock::time_point m_deadline;
  pid_t m_pid = -1;
  int m_stderr = -1;
  bool m_ended = false;
  std::string m_output;
};

}  // namespace tests
