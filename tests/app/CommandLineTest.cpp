// The tollamer executable as a shell runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Interrupt.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;
};

Outcome Tollamer(const std::string& arguments) {
  Outcome run;
  FILE* pipe = popen((std::string(TOLLAMER_EXECUTABLE) + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace

TEST(CommandLine, DataThatIsAFileIsRefused) {
  const fs::path dir = fs::temp_directory_path() / ("tollamer-cli-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "plain.txt") << "x";
  // It once started and reported success with nothing it could save.
  for (const fs::path& data : {dir / "plain.txt", dir / "plain.txt" / "below"}) {
    const Outcome run = Tollamer("--headless --frames 1 --data " + data.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("tollamer: --data " + data.string() + ": "), std::string::npos) << run.output;
  }
  fs::remove_all(dir);
}

TEST(Interrupt, ASecondRequestEndsTheProcessAtOnce) {
  // The first only sets the flag that the loop reads between frames.
  EXPECT_EXIT(
      {
        engine::Interrupt::InstallHandlers();
        std::raise(SIGTERM);
        if (!engine::Interrupt::Requested()) std::_Exit(1);
        std::raise(SIGTERM);
        std::_Exit(2);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "interrupted again");
}
