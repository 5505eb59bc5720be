#include "engine/core/cores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>

namespace encerrado {
namespace {

// A game pinned to some of the machine's cores must size its thread pools by those, not by all of them.
TEST(Cores, AreCountedFromThoseTheProcessIsPinnedTo) {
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

}  // namespace
}  // namespace encerrado
