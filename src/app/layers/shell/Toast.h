// A message in the middle of the screen that waits, rises and fades.
#pragma once

#include <string_view>

namespace zenith {

class MyApp;

namespace Toast {

void show(MyApp& app, std::string_view text, float delay = 1.5f);

}  // namespace Toast
}  // namespace zenith
