// The record, kept beside the baked files, of what each source was made into and from what.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/Folder.h"

namespace bake {

struct Stamp {
  std::string inputs;       // hash of all that the source could depend on, which is quick to work out
  std::string fingerprint;  // hash of what it does depend on
  std::vector<std::string> files;
  std::vector<std::string> images;
};

class Stamps {
 public:
  explicit Stamps(const std::filesystem::path& output) : folder_(output / ".stamps") {}

  // The paths of the sources that have a stamp.
  std::vector<std::string> sources() const;
  // A damaged stamp counts as none.
  std::optional<Stamp> find(const std::string& source) const;
  void save(const std::string& source, const Stamp& stamp) const;
  void remove(const std::string& source) const;

 private:
  Folder folder_;
};

}  // namespace bake
