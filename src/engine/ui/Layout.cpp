/*
 * Builds a tree of widgets from a JSON layout. loadLayout() makes the root panel, and LayoutReader
 * first gathers the documents that hold styles, then builds each child depth first. For each
 * widget, Properties merges its description with its chain of styles, and the read functions take
 * from it what suits the widget's type. Sizes must be settled from the parent down, because
 * percentages count from the parent's size. Mistakes in a description are thrown as exceptions,
 * and a member that no read function asked for counts as one.
 */
#include "engine/ui/Layout.h"

#include <charconv>
#include <set>

#include "engine/Json.h"
#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressBar.h"

namespace ui {
namespace {

using engine::Json;
using engine::memberOrEmpty;

// A number of points, or a text such as "50%" or "100%-40" that counts from a share of `whole`.
float readLength(const Json& value, float whole) {
  if (value.is_number()) return value.get<float>();
  const auto& text = value.get_ref<const std::string&>();
  const char* end = text.data() + text.size();
  float percent = 0;
  float points = 0;
  // With a whole of 320, "100%-40" gives percent 100 and points -40, so 280. When the number takes
  // up the whole text, *next reads the string's closing null, which is not a percent sign.
  const char* next = std::from_chars(text.data(), end, percent).ptr;
  const bool hasPercent = next != text.data() && *next == '%';
  // from_chars accepts a minus but no plus, so a plus is skipped by hand. A text that ends at the
  // percent sign leaves points at 0.
  if (hasPercent && ++next != end) next = std::from_chars(*next == '+' ? next + 1 : next, end, points).ptr;
  // A bare "50" in quotes is refused, as is anything left over behind the points.
  if (!hasPercent || next != end) throw std::runtime_error(value.dump() + " is not a length");
  return whole * percent / 100 + points;
}

Vec2 readPoint(const Json& value, Size whole) {
  return {readLength(value.at(0), whole.width), readLength(value.at(1), whole.height)};
}

Size readExtent(const Json& value, Size whole) {
  const Vec2 extent = readPoint(value, whole);
  return {extent.x, extent.y};
}

Align readAlign(const std::string& name) {
  if (name == "left") return Align::Left;
  if (name == "centre") return Align::Centre;
  if (name == "right") return Align::Right;
  throw std::runtime_error("unknown alignment \"" + name + "\"");
}

// One widget's description: its own members over those of its styles. It notes which members were asked
// for, so that one which means nothing for this widget does not pass in silence.
class Properties {
 public:
  // From the widget's own object to its most general style.
  explicit Properties(std::vector<const Json*> layers) : layers_(std::move(layers)) {}

  // The first layer that has the member wins, so a widget overrides its style and a style the one
  // it builds on. The name is noted even when nothing is found. The result points into the JSON
  // document, which must stay alive.
  const Json* find(const char* name) {
    asked_.insert(name);
    for (const Json* layer : layers_) {
      if (layer->contains(name)) return &layer->at(name);
    }
    return nullptr;
  }

  const std::string* text(const char* name) {
    const Json* value = find(name);
    return value ? &value->get_ref<const std::string&>() : nullptr;
  }

  // The styles' children lie behind the widget's own.
  std::vector<const Json*> children() const {
    // Unlike other members, children add up over the layers instead of hiding each other. Going
    // backwards puts those of the most general style first.
    std::vector<const Json*> all;
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
      for (const Json& child : memberOrEmpty(**layer, "children")) all.push_back(&child);
    }
    return all;
  }

  // Call this after all the read functions, since it knows only what they asked for. Styles are
  // checked too: one with "wrap" cannot serve an image, which never asks for it.
  void requireAllAsked(const std::string& widgetName) const {
    for (const Json* layer : layers_) {
      for (const auto& member : layer->items()) {
        if (asked_.contains(member.key())) continue;
        throw std::runtime_error("\"" + widgetName + "\" has the unknown member \"" + member.key() + "\"");
      }
    }
  }

 private:
  std::vector<const Json*> layers_;
  // Holds views, not copies, so the names passed to find() must outlive this object; string
  // literals do. The two names listed here are read without find() and would otherwise be refused.
  std::set<std::string_view> asked_{"style", "children"};
};

void readFont(Label& label, Properties& properties) {
  if (const auto* font = properties.text("font")) label.setFont(*font);
  if (const auto* size = properties.find("fontSize")) label.setFontSize(*size);
}

void readLabel(Label& label, Properties& properties, Size parent) {
  readFont(label, properties);
  if (const auto* align = properties.text("align")) label.setAlign(readAlign(*align));
  if (const auto* width = properties.find("wrap")) label.setWrapWidth(readLength(*width, parent.width));
  if (const auto* fit = properties.find("fit")) label.setFitSize(readExtent(*fit, parent));
  // The text comes last, so the setters above lay out an empty label and a missing glyph is
  // reported once, for the final font.
  if (const auto* text = properties.text("text")) label.setText(*text);
}

void readButton(Button& button, Properties& properties) {
  using enum Button::State;
  if (const auto* picture = properties.text("pressed")) button.setStatePicture(Pressed, *picture);
  if (const auto* picture = properties.text("disabled")) button.setStatePicture(Disabled, *picture);
  if (const auto* picture = properties.text("highlighted")) button.setStatePicture(Highlighted, *picture);
  if (const auto* color = properties.find("titleColor")) button.setTitleColor(engine::readColor(*color));
  // title() creates the caption, so it is called only when the description has something to say
  // about it. By now the button has its size, which the caption's place and fit depend on.
  if (properties.find("font") || properties.find("fontSize")) readFont(button.title(), properties);
  if (const auto* title = properties.text("title")) button.title().setText(*title);
}

void readPanel(Panel& panel, Properties& properties) {
  if (const auto* fill = properties.find("fill")) panel.setFill(engine::readColor(*fill));
  if (const auto* clips = properties.find("clip")) panel.setClipsChildren(*clips);
}

void readList(ListView& list, Properties& properties) {
  if (const auto* spacing = properties.find("spacing")) list.setSpacing(*spacing);
  if (const auto* padding = properties.find("padding")) list.setPadding(*padding);
}

void readSizeAndContent(Widget& widget, Properties& properties, Size parent) {
  // A label's size comes from its text. Leaving here means "size" is never asked for, so a label
  // that has one is refused.
  if (auto* label = dynamic_cast<Label*>(&widget)) return readLabel(*label, properties, parent);

  // The order decides the size: an explicit one first, else the picture's, since setPicture()
  // fills in only an empty size, else the parent's. Titles and marks are placed by that size and
  // so come after.
  if (const auto* size = properties.find("size")) widget.setSize(readExtent(*size, parent));
  if (auto* image = dynamic_cast<Image*>(&widget)) {
    if (const auto* picture = properties.text("picture")) image->setPicture(*picture);
  }
  if (widget.size() == Size{}) widget.setSize(parent);

  // The casts are not exclusive: a button or check box is also an image and has had its picture
  // read above.
  if (auto* button = dynamic_cast<Button*>(&widget)) readButton(*button, properties);
  if (auto* panel = dynamic_cast<Panel*>(&widget)) readPanel(*panel, properties);
  if (auto* list = dynamic_cast<ListView*>(&widget)) readList(*list, properties);
  if (auto* bar = dynamic_cast<ProgressBar*>(&widget)) {
    if (const auto* percent = properties.find("percent")) bar->setPercent(*percent);
  }
  if (auto* box = dynamic_cast<CheckBox*>(&widget)) {
    if (const auto* mark = properties.text("mark")) box->setMark(*mark);
  }
}

void readPlaceAndLook(Widget& widget, Properties& properties, Size parent) {
  const auto* position = properties.find("pos");
  // Without "pos" a widget sits in the middle of its parent. In a parent of 200 by 100, ["50%",
  // 20] is the point (100, 20).
  widget.setPosition(position ? readPoint(*position, parent) : parent.centre());
  if (const auto* anchor = properties.find("anchor")) widget.setAnchor(engine::readVec2(*anchor));
  if (const auto* scale = properties.find("scale")) widget.setScale(engine::readVec2(*scale));
  if (const auto* rotation = properties.find("rotation")) widget.setRotation(*rotation);
  if (const auto* z = properties.find("z")) widget.setZ(*z);
  if (const auto* tag = properties.find("tag")) widget.setTag(*tag);
  if (const auto* color = properties.find("color")) widget.setColor(engine::readColor(*color));
  if (const auto* opacity = properties.find("opacity")) widget.setOpacity(*opacity);
  if (const auto* visible = properties.find("visible")) widget.setVisible(*visible);
  if (const auto* touchable = properties.find("touchable")) widget.setTouchable(*touchable);
}

Widget& addWidget(Widget& parent, const std::string& type) {
  if (type == "panel") return parent.emplace<Panel>();
  if (type == "image") return parent.emplace<Image>();
  if (type == "button") return parent.emplace<Button>();
  if (type == "label") return parent.emplace<Label>();
  if (type == "progress") return parent.emplace<ProgressBar>();
  if (type == "checkbox") return parent.emplace<CheckBox>();
  if (type == "list") return parent.emplace<ListView>();
  if (type == "pages") return parent.emplace<PageView>();
  throw std::runtime_error("unknown type \"" + type + "\"");
}

// Reads one layout. It holds shared ownership of each document it uses, because the layers in
// Properties are plain pointers into them.
class LayoutReader {
 public:
  explicit LayoutReader(engine::Resources& resources) : resources_(resources) {}

  void read(const std::shared_ptr<const Json>& layout, Panel& root) {
    engine::requireKnownMembers(*layout,
                                {"uses", "sheets", "styles", "size", "fill", "blocksTouches", "children"});
    // Sheets and styles have to be in place before the first child looks up a picture or a style.
    use(layout);
    // A percentage here counts from the size the root already has. It is replaced before the
    // children are built, since theirs count from the new one.
    if (layout->contains("size")) root.setSize(readExtent(layout->at("size"), root.size()));
    if (layout->contains("fill")) root.setFill(engine::readColor(layout->at("fill")));
    root.setTouchable(layout->value("blocksTouches", false));
    for (const Json& child : memberOrEmpty(*layout, "children")) build(child, root);
  }

 private:
  void use(const std::shared_ptr<const Json>& document) {
    if (std::find(documents_.begin(), documents_.end(), document) != documents_.end()) return;
    // Listed before its own "uses" are followed, so documents that use each other do not recurse
    // for ever once the same object comes back.
    documents_.push_back(document);
    for (const Json& sheet : memberOrEmpty(*document, "sheets")) {
      resources_.addSheet(sheet.get<std::string>());
    }
    for (const Json& path : memberOrEmpty(*document, "uses")) {
      if (const auto styles = resources_.document(path.get<std::string>(), "styles")) use(styles);
    }
  }

  const Json& styleNamed(const std::string& name) const {
    // The first match wins, and the layout stands first, so its own style hides one of the same
    // name from a document it uses.
    for (const auto& document : documents_) {
      const Json& styles = memberOrEmpty(*document, "styles");
      if (styles.contains(name)) return styles.at(name);
    }
    throw std::runtime_error("unknown style \"" + name + "\"");
  }

  Properties propertiesOf(const Json& description) const {
    std::vector<const Json*> layers{&description};
    // Each style may name another, which gives the chain from the widget's own object to the most
    // general style.
    while (layers.back()->contains("style")) {
      const Json& style = styleNamed(layers.back()->at("style"));
      // Compared by address. If a builds on b and b on a, the second a is caught here. A style
      // that builds on its own name is caught too, even if another document has one so named,
      // because the lookup finds the first again.
      if (std::find(layers.begin(), layers.end(), &style) != layers.end()) {
        throw std::runtime_error("the style " + layers.back()->at("style").dump() + " builds on itself");
      }
      layers.push_back(&style);
    }
    return Properties(std::move(layers));
  }

  void build(const Json& description, Widget& parent) const {
    Properties properties = propertiesOf(description);
    const auto* type = properties.text("type");
    // The widget joins its parent before it is described, so an exception further down leaves it
    // in the tree.
    Widget& widget = addWidget(parent, type ? *type : "panel");
    if (const auto* name = properties.text("name")) widget.setName(*name);
    readSizeAndContent(widget, properties, parent.size());
    readPlaceAndLook(widget, properties, parent.size());
    // This comes after the last read function, and before the children, which are checked in their
    // own calls.
    properties.requireAllAsked(widget.name());
    for (const Json* child : properties.children()) build(*child, widget);
  }

  engine::Resources& resources_;
  std::vector<std::shared_ptr<const Json>> documents_;  // The layout, then the styles that it uses.
};

}  // namespace

// The result is never null: when there is no layout document, the caller gets an empty panel of
// the stage's visible size.
std::unique_ptr<Panel> loadLayout(engine::Stage& stage, std::string_view path) {
  auto root = std::make_unique<Panel>(stage);
  const std::string_view stem = engine::Resources::stemOf(path);
  // A stem "a/b" names the root "b". Without a slash, rfind() gives npos, and adding 1 wraps to 0,
  // which keeps the whole stem.
  root->setName(stem.substr(stem.rfind('/') + 1));
  root->setAnchor({0, 0});
  root->setSize(stage.visibleSize());

  engine::Resources& resources = stage.resources();
  if (const auto layout = resources.document(path, "layout")) {
    // The reader runs inside parsing(), so whatever it throws passes through there first.
    resources.parsing(path, "layout", [&] { LayoutReader(resources).read(layout, *root); });
  }
  return root;
}

}  // namespace ui
