/*
 * Reads, writes and renames files under one folder, reporting failures to the log and to the
 * caller instead of throwing on a disk error. A write fills a temporary file, flushes and closes
 * it, renames it over the target and then syncs the folder. That order matters: the rename may
 * come only after the content is complete.
 */
#include "platform/common/FolderFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

// Ignores the result of closing, which is enough for reading and for paths that have already
// failed.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Returns 0, or the error's number.
int writeWhole(const std::string& path, std::string_view content, FolderFiles::Sync sync) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return errno;
  // Empty content is skipped because fwrite returns 0 for a size of 0, which would look like a
  // failure.
  if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return errno;
  // fsync knows nothing of the stream's own buffer, so that must reach the system first.
  if (std::fflush(file.get()) != 0) return errno;
  if (sync == FolderFiles::Sync::On && ::fsync(::fileno(file.get())) != 0) return errno;
  // Closing can still report a write error, so it is done by hand; release keeps the deleter from
  // closing twice.
  return std::fclose(file.release()) == 0 ? 0 : errno;
}

}  // namespace

FolderFiles::FolderFiles(std::string folder, engine::Log& log, Sync sync)
    : folder_(std::move(folder)), log_(log), sync_(sync) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) logFailure("create", folder_, error.value());
}

bool FolderFiles::exists(std::string_view name) const { return ::access(pathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> FolderFiles::read(std::string_view name) const {
  const std::string path = pathOf(name);
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    // A file that does not exist is an ordinary answer and is not logged.
    if (errno != ENOENT) logFailure("read", path, errno);
    return std::nullopt;
  }
  std::string content;
  std::array<char, 16384> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  // fread returns 0 both at the end and on an error, so only ferror tells a whole file from a
  // broken one.
  if (std::ferror(file.get()) == 0) return content;
  logFailure("read", path, errno);
  return std::nullopt;
}

bool FolderFiles::write(std::string_view name, std::string_view content) {
  const std::string path = pathOf(name);
  const std::string temporary = path + ".tmp";
  int error = writeWhole(temporary, content, sync_);
  // The error number is kept at once, since the unlink below may change errno.
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    logFailure("write", path, error);
    return false;
  }
  syncFolder();
  return true;
}

bool FolderFiles::rename(std::string_view from, std::string_view to) {
  // On POSIX systems rename replaces an existing target silently, so a taken name is refused here
  // and logged as EEXIST.
  const bool taken = exists(to);
  const std::string source = pathOf(from);
  if (taken || std::rename(source.c_str(), pathOf(to).c_str()) != 0) {
    logFailure("rename", source, taken ? EEXIST : errno);
    return false;
  }
  syncFolder();
  return true;
}

std::string FolderFiles::pathOf(std::string_view name) const {
  return (std::filesystem::path(folder_) / name).string();
}

// Makes a rename last. Some file systems cannot sync a folder; the file is whole all the same.
void FolderFiles::syncFolder() const {
  if (sync_ == Sync::Off) return;
  const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

void FolderFiles::logFailure(std::string_view action, std::string_view path, int error) const {
  log_.write(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(error)));
}

}  // namespace platform
