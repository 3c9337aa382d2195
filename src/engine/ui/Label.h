// A widget that shows a text in a bitmap font and takes the size of that text.
#pragma once

#include "engine/Font.h"
#include "engine/ui/Widget.h"

namespace ui {

using engine::Align;

inline constexpr std::string_view kSystemFont = "res/fonts/system";

class Label : public Widget {
 public:
  // A size of 0 is the font's default.
  explicit Label(engine::Stage& stage, std::string_view text = {}, std::string_view font = kSystemFont,
                 float fontSize = 0);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setFont(std::string_view font);
  void setFontSize(float size);
  // Aligns the lines, and anchors the label on that side.
  void setAlign(Align align);
  // Breaks longer lines between words.
  void setWrapWidth(float width);
  // A text that would be larger than this is set smaller until it fits.
  void setFitSize(Size size);

 protected:
  void draw(engine::DrawList& list, const engine::Brush& brush) const override;

 private:
  void setAgain();
  bool overflows() const;

  std::string text_;
  std::shared_ptr<const engine::Font> font_;
  engine::TextStyle style_;
  Size fitSize_;
  engine::SetText set_;
};

// Writes into the label at that path below `parent`.
inline void setText(Widget& parent, std::string_view path, std::string_view text) {
  parent.get<Label>(path).setText(text);
}

}  // namespace ui
