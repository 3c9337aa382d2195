#include "bake/Workers.h"

#include <exception>
#include <thread>
#include <vector>

namespace bake {

bool Workers::claimThread() {
  for (int idle = idle_; idle > 0;) {
    if (idle_.compare_exchange_weak(idle, idle - 1)) return true;
  }
  return false;
}

void Workers::forEach(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<size_t> next = 0;
  const auto workOnNext = [&] {
    const size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      errors[index] = std::current_exception();
    }
    return true;
  };

  // Threads come free as other loops end, so more are called in before each piece of work.
  std::vector<std::jthread> threads;
  do {
    while (next + threads.size() + 1 < count && claimThread()) {
      threads.emplace_back([&] {
        while (workOnNext()) {
        }
        ++idle_;
      });
    }
  } while (workOnNext());

  ++idle_;  // while this thread only waits
  threads.clear();
  --idle_;
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace bake
