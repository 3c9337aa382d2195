/*
 * Lists, reads and replaces files below one root through std::filesystem, whose exceptions pass on
 * to the caller.
 */
#include "bake/Folder.h"

#include <algorithm>
#include <fstream>

#include "bake/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::vector<std::string> Folder::list() const {
  std::vector<std::string> paths;
  if (!fs::exists(root_)) return paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root_).generic_string());
  }
  std::ranges::sort(paths);
  return paths;
}

bool Folder::has(const std::string& path) const { return fs::exists(root_ / path); }

std::string Folder::read(const std::string& path) const {
  // file_size throws if the file is missing, and the read fails if it has shrunk since.
  std::string contents(fs::file_size(root_ / path), '\0');
  std::ifstream file(root_ / path, std::ios::binary);
  if (!file.read(contents.data(), std::ssize(contents))) fail("cannot read {}", (root_ / path).string());
  return contents;
}

void Folder::write(const std::string& path, std::string_view contents) const {
  const fs::path target = root_ / path;
  // The draft lies beside its target, so the rename stays within one folder and swaps the whole
  // file.
  const fs::path draft = root_ / (path + ".part");
  fs::create_directories(target.parent_path());
  std::ofstream file(draft, std::ios::binary);
  file.write(contents.data(), std::ssize(contents));
  // Closing flushes, so a full disk shows up in the check below, before the old file is replaced.
  file.close();
  if (!file) fail("cannot write {}", target.string());
  fs::rename(draft, target);
}

void Folder::remove(const std::string& path) const { fs::remove(root_ / path); }

}  // namespace bake
