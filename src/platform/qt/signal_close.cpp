/*
 * Turns a termination signal into an ordinary window close by way of a pipe: the handler writes
 * one byte, the event loop wakes on the read end, empties the pipe and closes the window. Both
 * ends are non-blocking, so neither the handler nor the reading loop can stall.
 */
#include "platform/qt/signal_close.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vorta {
namespace {

// A signal handler may only write to a descriptor: the event loop reads the
// other end. Process-wide, as the signals are.
int signal_pipe[2] = {-1, -1};

extern "C" void OnCloseSignal(int) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signal_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void CloseOnSignals(QWidget& window) {
  if (signal_pipe[0] < 0 && pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::fprintf(stderr, "vorta: SIGTERM and SIGINT end the program abruptly (%s)\n",
                 std::strerror(errno));
    return;
  }
  auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char bytes[16];
    // Bytes left in the pipe would make the notifier fire again.
    while (read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    window.close();
  });
  struct sigaction action {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace vorta
