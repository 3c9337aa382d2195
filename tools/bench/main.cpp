// Runs the benchmarks of this folder, and ends with the battle's three figures. They compare processor times,
// each the best of its repetitions, so that other work on the machine disturbs them little.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <iostream>
#include <map>

#include "Figures.h"

namespace zenith::bench {
namespace {

class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed_ |= run.error_occurred;
      if (run.aggregate_name == kBest) best_.emplace(run.run_name.function_name, run);
    }
  }

  // A figure whose benchmarks were filtered out is left out.
  void printFigures() const {
    printRatio("frame/floor", kFrame, kFloor);
    printRatio("tenfold", kTenfoldFrame, kFrame);
    if (!best_.contains(kFrame)) return;
    std::cout << fmt::format("draw-calls {:.0f}\n", best_.at(kFrame).counters.at(kDrawCalls).value);
  }

  bool hasFailed() const { return failed_; }

 private:
  void printRatio(std::string_view label, const char* measured, const char* base) const {
    if (!best_.contains(measured) || !best_.contains(base)) return;
    const double ratio = best_.at(measured).GetAdjustedCPUTime() / best_.at(base).GetAdjustedCPUTime();
    std::cout << fmt::format("{} {:.2f}\n", label, ratio);
  }

  std::map<std::string, Run> best_;
  bool failed_ = false;
};

}  // namespace
}  // namespace zenith::bench

int main(int argc, char** argv) {
  // Taking turns, the benchmarks share the machine's busy and quiet spells.
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleaving.data());
  int count = argc + 1;
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  zenith::bench::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.printFigures();
  return reporter.hasFailed() ? 1 : 0;
}
