/*
 * Runs the game in a desktop window and saves the user's data once the loop returns. An exception
 * is printed and gives exit status 1.
 */
#include <exception>
#include <iostream>

#include "app/MyApp.h"
#include "config.h"
#include "platform/sdl/SdlPlatform.h"

int main() {
  try {
    // Declared before the app, which uses its interfaces and must be destroyed first.
    platform::SdlPlatform desktop({.name = "zenithwing",
                                   .title = "Zenith Wing",
                                   .screen = {zenith::CONFIG_SCREEN_WIDTH, zenith::CONFIG_SCREEN_HEIGHT}});
    zenith::MyApp app(desktop.interfaces());
    app.run();
    desktop.run(app.stage, [&app] { app.OnMemoryWarning(); });
    app.dataUser.saveAll();
  } catch (const std::exception& error) {
    std::cerr << "Zenith Wing: " << error.what() << '\n';
    return 1;
  }
}
