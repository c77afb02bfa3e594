// The tollamer executable as a shell runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Interrupt.h"
#include "tests/support/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;
};

// `environment`: shell assignments put before the command.
Outcome Tollamer(const std::string& arguments, const std::string& environment = "") {
  Outcome run;
  FILE* pipe = popen((environment + " " + TOLLAMER_EXECUTABLE + " " + arguments + " 2>&1").c_str(), "r");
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

// Without a window frames run far faster than the real clock; the download's limit on the game
// clock once ended it long before a server a second away could answer.
TEST(CommandLine, AHeadlessRunWaitsForASlowConfigurationServer) {
  const fs::path dir = fs::temp_directory_path() / ("tollamer-cli-slow-" + std::to_string(::getpid()));
  LoopbackServer server([](const std::string&) -> std::optional<std::string> {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return LoopbackServer::Response("200 OK", "#script\nDebug.Log(\"Configured by the server\");\n#endscript\n");
  });
  const Outcome run = Tollamer("--headless --frames 120 --data " + dir.string() + " </dev/null",
                               "TOLLAMER_CONFIG_URL=" + server.Url("/slow.txt"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Configured by the server"), std::string::npos) << run.output;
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
