#include <csignal>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "host/program.h"

namespace {

constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};

/// They stay pending until the program asks for them, between two steps.
void hold_back_stop_signals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : stop_signals) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

bool is_stop_signal_pending() {
  sigset_t pending;
  sigpending(&pending);
  for (const int signal : stop_signals) {
    if (sigismember(&pending, signal)) return true;
  }
  return false;
}

}  // namespace

int main(int count, char** arguments) {
  hold_back_stop_signals();
  // A closed pipe or a size limit must fail a write, not end the program before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  return loam::run_program({arguments + 1, arguments + count},
                           {.input = STDIN_FILENO,
                            .out = std::cout,
                            .err = std::cerr,
                            .input_is_terminal = isatty(STDIN_FILENO) == 1,
                            .shows_colors = isatty(STDOUT_FILENO) == 1 && !std::getenv("NO_COLOR"),
                            .is_interrupted = is_stop_signal_pending});
}
