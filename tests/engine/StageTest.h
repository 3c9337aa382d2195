// A stage with an empty scene, for the engine's tests. Its resources are a folder that each test fills.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Stage.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine {

// Each test process has a folder of its own, which is made before a test and removed after it. A
// test writes its resources there and loads them under "res/".
class StageTest : public testing::Test {
 protected:
  StageTest() {
    std::filesystem::create_directories(folder + "/fonts");
    // A fade of 0 seconds puts the scene in place at once, so scene() can be used right away.
    stage.showScene(std::make_unique<Node>(stage), 0);
  }
  ~StageTest() override { std::filesystem::remove_all(folder); }

  Node& scene() { return *stage.scene(); }

  void step(int steps = 1) {
    for (int i = 0; i < steps; ++i) stage.step();
  }

  void tap(Vec2 point) {
    stage.touchDown({.position = point});
    stage.touchUp({.position = point});
  }

  void addResource(const std::string& name, std::string_view content) {
    std::ofstream(folder + "/" + name) << content;
  }

  void addTexture(const std::string& name) {
    DrawList blank;
    blank.begin({64, 64});
    platform::HeadlessGraphics::savePng(blank, folder + "/" + name);
  }

  // The sheet res/NAME, with the frames "a.png", a nine-slice, and "b.png".
  void addSheet(const std::string& name) {
    addTexture(name + ".png");
    addResource(name + ".sheet.json", R"({"texture": ")" + name + R"(.png", "frames": {
        "a.png": {"rect": [0, 0, 64, 32], "size": [32, 16], "pivot": [16, 8], "slice": [4, 4, 4, 4]},
        "b.png": {"rect": [0, 32, 32, 32], "size": [16, 16], "pivot": [0, 0]}}})");
  }

  // Each call redraws into the same list, so a reference from an earlier call shows the new
  // picture.
  const DrawList& picture() {
    stage.draw(list_);
    return list_;
  }

  // The order of these members matters: the platform needs the folder's name and the stage needs
  // the platform, and they are destroyed in reverse.
  const std::string folder = testing::TempDir() + "zenith-engine-" + std::to_string(getpid());
  platform::HeadlessPlatform device{{.resourceFolder = folder}};
  Stage stage{device.launch(), 640};

 private:
  DrawList list_;
};

}  // namespace engine
