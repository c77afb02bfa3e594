/*
 * The signal handler and the polling side share one flag, which nothing here clears again.
 */
#include "engine/Interrupt.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace engine {

namespace {

volatile std::sig_atomic_t requested = 0;

void OnSignal(int signal) {
  if (requested) {
    static const char message[] = "tollamer: interrupted again, ending at once without saving\n";
    // Unlike stdio and exit, write and _Exit may be called inside a signal handler. SIGINT, signal
    // 2, gives status 130.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    std::_Exit(128 + signal);
  }
  requested = 1;
}

}  // namespace

void Interrupt::InstallHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool Interrupt::Requested() { return requested != 0; }

}  // namespace engine
