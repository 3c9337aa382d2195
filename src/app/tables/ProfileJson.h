// The profile's file format: one JSON object.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/tables/UserData.h"

namespace zenith {

inline constexpr std::string_view kProfileFile = "data5.dat";

// Its message names the member that is wrong.
class DamagedProfile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string encodeProfile(const UserData& profile);

// Throws `DamagedProfile` unless the text is a whole profile that the game can run on.
UserData decodeProfile(std::string_view text);

}  // namespace zenith
