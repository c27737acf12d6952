// The short form of random play. `stress/random-play` runs the long one through the same test, and tells it
// what to play in the environment.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "tests/stress/environment.h"
#include "tests/stress/round.h"

namespace loam {
namespace {

constexpr int short_form_actions = 600;
constexpr unsigned seconds_until_hang = 60;

std::vector<int> seeds_to_play() {
  if (const auto seed = number_from_environment("LOAM_SEED")) return {*seed};
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

/// Ends the process when one action takes too long.
class Watchdog {
 public:
  Watchdog() { std::signal(SIGALRM, report_hang); }
  ~Watchdog() { alarm(0); }
  void feed() const { alarm(seconds_until_hang); }

 private:
  static void report_hang(int) {
    constexpr std::string_view message = "An action hangs.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
    std::abort();
  }
};

int total_of(const std::map<std::string, int>& counts) {
  int total = 0;
  for (const auto& [name, count] : counts) total += count;
  return total;
}

void print_tally(const Tally& tally) {
  for (const auto& [topic, counts] : tally) {
    for (const auto& [name, count] : counts) std::cout << cat("tally ", topic, ' ', name, ' ', count, '\n');
  }
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
  const int actions = number_from_environment("LOAM_ACTIONS").value_or(short_form_actions);
  // Said first, since a crash leaves no chance to.
  std::cout << "To repeat: TRACE=1 stress/random-play " << actions << ' ' << GetParam() << std::endl;
  Round round(GetParam(), std::getenv("LOAM_TRACE"));
  const Watchdog watchdog;

  for (int done = 0; done <= actions; ++done) {
    watchdog.feed();
    const Outcome survived = done < actions ? round.play() : round.finish();
    ASSERT_TRUE(survived) << "After " << done << " actions: " << survived.reason();
  }

  if (std::getenv("LOAM_TALLY")) return print_tally(round.tally);
  EXPECT_GT(total_of(round.tally["delivered"]), actions / 2) << "the players have stopped reaching the game";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::ValuesIn(seeds_to_play()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace loam
