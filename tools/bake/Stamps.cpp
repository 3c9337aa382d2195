/*
 * Stores each stamp as a JSON file, named by its source's whole path plus an extension.
 */
#include "bake/Stamps.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr const char* kExtension = ".stamp";

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stamp, inputs, fingerprint, files, images)

std::vector<std::string> Stamps::sources() const {
  std::vector<std::string> sources;
  for (const std::string& path : folder_.list()) {
    // Only the last extension is cut: "fonts/bold.font.json.stamp" gives back
    // "fonts/bold.font.json".
    if (path.ends_with(kExtension)) sources.push_back(path.substr(0, path.rfind('.')));
  }
  return sources;
}

std::optional<Stamp> Stamps::find(const std::string& source) const {
  if (!folder_.has(source + kExtension)) return std::nullopt;
  try {
    return nlohmann::json::parse(folder_.read(source + kExtension)).get<Stamp>();
  } catch (const nlohmann::json::exception&) {
    // Reached by malformed JSON, and also by valid JSON in which a field is missing or has the
    // wrong type.
    return std::nullopt;
  }
}

void Stamps::save(const std::string& source, const Stamp& stamp) const {
  folder_.write(source + kExtension, nlohmann::json(stamp).dump());
}

void Stamps::remove(const std::string& source) const { folder_.remove(source + kExtension); }

}  // namespace bake
