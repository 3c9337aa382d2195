// The writable folder on disk. A file is written beside its place and then renamed into it, so a crash or a
// full disk leaves either the old content or the new, never a mixture.
#pragma once

#include <string>

#include "engine/base/Platform.h"

namespace platform {

class FolderFiles : public engine::Files {
 public:
  // Without syncing, a write still survives the death of the process, but not that of the machine.
  enum class Sync { On, Off };

  // Makes the folder when it is missing.
  FolderFiles(std::string folder, engine::Log& log, Sync sync = Sync::On);

  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool write(std::string_view name, std::string_view content) override;
  bool rename(std::string_view from, std::string_view to) override;

 private:
  std::string pathOf(std::string_view name) const;
  void syncFolder() const;
  void logFailure(std::string_view action, std::string_view path, int error) const;

  std::string folder_;
  engine::Log& log_;
  Sync sync_;
};

}  // namespace platform
