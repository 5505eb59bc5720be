#include "engine/core/parallel.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace encerrado {
namespace {

// A game pinned to some of the machine's cores must size its thread pools by those, not by all of them.
TEST(Parallel, CoresAreCountedFromThoseTheProcessIsPinnedTo) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  const int all = CPU_COUNT(&allowed);
  EXPECT_EQ(usable_cores(), static_cast<unsigned>(all));

  cpu_set_t pinned;
  CPU_ZERO(&pinned);
  const int wanted = std::min(all, 2);
  for (int cpu = 0, taken = 0; taken < wanted; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &pinned);
      ++taken;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof pinned, &pinned), 0);
  const unsigned counted = usable_cores();
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(counted, static_cast<unsigned>(wanted));
}

// Each index is worked once, by whichever thread takes it, however few or many there are; a failure in any of them
// reaches the caller, once the others have stopped, instead of ending the program.
TEST(Parallel, WorksEachIndexOnceAndHandsBackAFailure) {
  for (const std::size_t count : {0UL, 1UL, 7UL, 20'000UL}) {
    std::vector<std::atomic<int>> worked(count);
    in_parallel(count, [&](std::size_t i) { ++worked[i]; });
    EXPECT_TRUE(std::ranges::all_of(worked, [](const std::atomic<int>& times) { return times == 1; })) << count;
  }
  EXPECT_THROW(in_parallel(20'000,
                           [](std::size_t i) {
                             if (i == 5'000) throw std::runtime_error{"a damaged tile"};
                           }),
               std::runtime_error);
}

}  // namespace
}  // namespace encerrado
