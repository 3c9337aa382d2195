/*
 * Lays a text out into glyph rectangles when the text or its style changes, and draws the stored
 * result. The setters store their value and call setAgain(), which lays out the whole text, takes
 * over its size and reports characters without a glyph.
 */
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include "engine/Stage.h"

namespace ui {

Label::Label(engine::Stage& stage, std::string_view text, std::string_view font, float fontSize)
    : Widget(stage), text_(text), style_{.size = fontSize} {
  setFont(font);
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  setAgain();
}

void Label::setFont(std::string_view font) {
  font_ = stage().resources().font(font);
  setAgain();
}

void Label::setFontSize(float size) {
  style_.size = size;
  setAgain();
}

void Label::setAlign(Align align) {
  style_.align = align;
  // Only the horizontal anchor follows the alignment; the vertical one is kept.
  setAnchor({engine::fractionAcross(align), anchor().y});
  setAgain();
}

void Label::setWrapWidth(float width) {
  style_.wrapWidth = width;
  setAgain();
}

void Label::setFitSize(Size size) {
  fitSize_ = size;
  setAgain();
}

bool Label::overflows() const {
  return fitSize_ != Size{} && (set_.size.width > fitSize_.width || set_.size.height > fitSize_.height);
}

void Label::setAgain() {
  constexpr float kSmallestSize = 8;
  // Without a font the result stays empty, so the label's size becomes zero and draw() has no
  // glyph for which to touch the null font_.
  set_ = {};
  if (font_) {
    // Shrinking works on a copy, so a shorter text later starts again from the full size.
    engine::TextStyle style = style_;
    if (style.size == 0) style.size = font_->defaultSize;
    // A text of size 10 that never fits is tried at 10, 9 and 8, and the last result stays
    // although it overflows. A start below 8 is tried once.
    do {
      set_ = font_->set(text_, style);
      style.size -= 1;
    } while (overflows() && style.size >= kSmallestSize);
  }
  setSize(set_.size);
  if (!set_.missing.empty()) {
    stage().resources().reportFault(fmt::format("no glyph for \"{}\" in \"{}\"", set_.missing, text_));
  }
}

void Label::draw(engine::DrawList& list, const engine::Brush& brush) const {
  for (const auto& glyph : set_.glyphs) list.addQuad(brush, glyph.rect, font_->texture.get(), glyph.area);
}

}  // namespace ui
