/*
 * Shows a tutorial text in a box with a speaker beside it, over a dimmed screen, and optionally
 * with a fighter in the box. While it is up it swallows touches wherever they land, and the
 * release of one runs the waiting handler. The version with a fighter shows the plain box first
 * and then moves the text aside.
 */
#include "app/layers/guide/TextGuideLayer.h"

#include "app/layers/guide/Tutorial.h"
#include "app/sprites/ShowcasePlayer.h"

namespace zenith {
namespace {

constexpr std::string_view kFont = "res/guide/guidefont.fnt";
constexpr float kBoxWidth = 556;
constexpr float kLineMargins = 80;
constexpr float kRoomForHint = 90;  // Of the box's height, counting as much above the text as below it.

}  // namespace

TextGuideLayer::TextGuideLayer(MyApp& app)
    : Layer(app),
      box_(add(display.newSprite("#guide_gongyongtishixiao.png"))),
      controller_(box_.add(display.newSprite("res/guide/npc.png"))),
      text_(box_.emplace<ui::Label>("", kFont)) {
  setVisible(false);
  add(display.newColorLayer(tutorial::kDimming), -1);
  controller_.setAnchor({0.1f, 0.05f});
  controller_.setScale(0.8f);

  auto& hint = box_.emplace<ui::Label>(GAME_GUIDE_TEXT.TEXT_10, kFont);
  hint.setAnchor({0.9f, 0.3f});
  hint.setPosition({510, 40});
  hint.setScale(0.7f);
  hint.setColor(Display::COLOR_RED);

  setTouchListener({.began = [](const engine::Touch&) { return engine::Claim::Swallow; },
                    .ended =
                        [this](const engine::Touch&) {
                          // Emptied before the call, so a second release can't run it again and
                          // the handler may set up the next text.
                          if (const auto handler = std::exchange(handler_, nullptr)) handler();
                        },
                    .covers = [](Vec2) { return true; }});
}

void TextGuideLayer::showTextGuideLayer(std::string_view text, Vec2 pos, Size size,
                                        std::function<void()> handler) {
  setVisible(true);
  box_.setPosition(pos);
  // The box keeps its own width; the width passed in only sets how long the text's lines are.
  box_.setSize({kBoxWidth, size.height});
  controller_.setPosition({0, size.height - 11});
  text_.setText(text);
  // Needs the box's new size, because placeText() reads its height.
  placeText({kBoxWidth / 2, size.height / 2 + 5}, size.width - kLineMargins);
  if (handler) handler_ = std::move(handler);
}

void TextGuideLayer::showTextGuideLayerWithPlayer(std::string_view text, Vec2 pos, Size size,
                                                  std::function<void()> handler) {
  showTextGuideLayer(text, pos, size, std::move(handler));
  // Replaces the placing just made: the text's centre moves from 278 to about 371, and a width of
  // 556 gives lines of about 291 instead of 476, which frees the left for the fighter.
  placeText({kBoxWidth * 2 / 3, size.height / 2}, size.width * 2 / 3 - kLineMargins);

  Node& fighter = box_.add(showPlayer(display, 1));
  fighter.setScale(1.3f);
  fighter.setPosition({139, size.height / 2 + 30});
  // As the fighter's child the ring takes on its scale too, 1.3 * 0.7 = 0.91 in all.
  Sprite& ring = fighter.add(display.newSprite("#hongsequan.png", {0, -5}));
  ring.setScale(0.7f);
  ring.setColor({255, 100, 0});
}

void TextGuideLayer::placeText(Vec2 centre, float lineWidth) {
  text_.setPosition(centre);
  text_.setWrapWidth(lineWidth);
  // A box 200 high leaves the text 110, as 45 is kept free on either side of the middle.
  text_.setFitSize({lineWidth, box_.size().height - kRoomForHint});
}

}  // namespace zenith
