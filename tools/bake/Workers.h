// Parallel loops that may be nested (files, and the frames of each) and share one allowance of threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace bake {

class Workers {
 public:
  explicit Workers(int threads) : idle_(threads - 1) {}

  // Calls `work` for each index below `count`. If calls throw, the earliest one's exception is passed on.
  void forEach(size_t count, const std::function<void(size_t)>& work);

 private:
  bool claimThread();

  std::atomic<int> idle_;
};

}  // namespace bake
