// Brings a folder of baked resources up to date with its sources (docs/resources.md).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace bake {

struct Request {
  std::filesystem::path sources;
  std::filesystem::path output;
  std::vector<std::string> prefixes;  // only the sources whose paths begin with one of these; all if empty
};

struct Outcome {
  std::vector<std::string> baked;   // paths of sources, sorted
  std::vector<std::string> errors;  // "path: cause", sorted
};

// A faulty source keeps what it was last baked to, and does not stop the others.
Outcome bakeResources(const Request& request, std::ostream& log);

}  // namespace bake
