#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace encerrado {

/// The cores this process may run on, which are fewer than the machine's where it has been pinned to some of them.
/// At least one.
unsigned usable_cores();

/// Calls `work` with each index below `count`, on a thread for each usable core (the calling one among them), each
/// taking the next indices in turn: a run of them at a time where there are thousands. The first exception that any
/// `work` throws is thrown here once every thread has stopped, and the indices not yet begun are left.
template <class Work>
void in_parallel(std::size_t count, const Work& work) {
  const std::size_t run = std::clamp<std::size_t>(count / 4096, 1, 256);
  std::atomic<std::size_t> next = 0;
  std::mutex failing;
  std::exception_ptr failure;
  const auto take_turns = [&] {
    try {
      for (std::size_t first = next.fetch_add(run); first < count; first = next.fetch_add(run)) {
        for (std::size_t i = first; i < std::min(first + run, count); ++i) work(i);
      }
    } catch (...) {
      next = count;
      const std::scoped_lock lock{failing};
      if (!failure) failure = std::current_exception();
    }
  };
  {
    const std::size_t threads = std::min<std::size_t>(usable_cores(), (count + run - 1) / run);
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < threads; ++i) others.emplace_back(take_turns);
    take_turns();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace encerrado
