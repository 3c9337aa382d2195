// The files under one folder, named by relative paths.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

class Folder {
 public:
  explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

  // All files at any depth, sorted.
  std::vector<std::string> list() const;
  bool has(const std::string& path) const;
  std::string read(const std::string& path) const;
  // Replaces the file in one step, so that nobody ever reads half of it.
  void write(const std::string& path, std::string_view contents) const;
  void remove(const std::string& path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace bake
