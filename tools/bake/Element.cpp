/*
 * Converts between XML text and a tree of elements. GLib's parser calls onStart, onText and onEnd
 * in document order, and these share a stack whose top is the element being filled; an element
 * joins its parent's children when it ends. toXml goes the other way by recursion, escaping text
 * and attribute values as it writes.
 */
#include "bake/Element.h"

#include <glib.h>

#include <memory>

#include "bake/Error.h"

namespace bake {
namespace {

// The elements that have begun and not ended, under one that stands for the document.
using OpenElements = std::vector<Element>;

int lineOf(GMarkupParseContext* context) {
  int line = 0;
  g_markup_parse_context_get_position(context, &line, nullptr);
  return line;
}

void onStart(GMarkupParseContext* context, const char* name, const char** keys, const char** values,
             void* open, GError**) {
  Element element{.name = name, .line = lineOf(context)};
  for (; *keys; ++keys, ++values) element.attributes.emplace_back(*keys, *values);
  static_cast<OpenElements*>(open)->push_back(std::move(element));
}

void onEnd(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& open = *static_cast<OpenElements*>(data);
  // Moved out before the pop destroys it. The bottom element never ends, so even the root has a
  // parent to go to.
  Element element = std::move(open.back());
  open.pop_back();
  open.back().children.push_back(std::move(element));
}

void onText(GMarkupParseContext* context, const char* characters, gsize length, void* open, GError**) {
  Element& parent = static_cast<OpenElements*>(open)->back();
  std::string text(characters, length);
  const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
  // Drops the indentation between shapes, but inside text and tspan a blank run can be a visible
  // space between words.
  if (blank && parent.name != "text" && parent.name != "tspan") return;
  parent.children.push_back({.text = std::move(text), .line = lineOf(context)});
}

void appendEscaped(std::string& xml, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': xml += "&amp;"; break;
      case '<': xml += "&lt;"; break;
      // Attribute values are written between double quotes, so that quote needs escaping and an
      // apostrophe may stay.
      case '"': xml += "&quot;"; break;
      default: xml += c;
    }
  }
}

void append(std::string& xml, const Element& element) {
  if (element.isText()) return appendEscaped(xml, element.text);
  xml += "<" + element.name;
  for (const auto& [key, value] : element.attributes) {
    xml += " " + key + "=\"";
    appendEscaped(xml, value);
    xml += '"';
  }
  xml += '>';
  for (const Element& child : element.children) append(xml, child);
  xml += "</" + element.name + ">";
}

}  // namespace

std::optional<std::string> Element::attribute(std::string_view key) const {
  for (const auto& [candidate, value] : attributes) {
    if (candidate == key) return value;
  }
  return std::nullopt;
}

Element parseXml(std::string_view xml) {
  static constexpr GMarkupParser kParser{.start_element = onStart, .end_element = onEnd, .text = onText};
  // The one element here collects the top level of the document. CDATA is taken as text below
  // because it would otherwise go to the passthrough callback, which is not set, and a style sheet
  // inside it would be lost.
  OpenElements open(1);
  const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
      g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr),
      g_markup_parse_context_free);
  g_autoptr(GError) error = nullptr;
  // end_parse runs only after a successful parse and catches elements left open.
  if (!g_markup_parse_context_parse(context.get(), xml.data(), std::ssize(xml), &error) ||
      !g_markup_parse_context_end_parse(context.get(), &error)) {
    fail("{}", error->message);
  }
  if (open.front().children.size() != 1) fail("there must be exactly one root element");
  return std::move(open.front().children.front());
}

std::string toXml(const Element& element) {
  std::string xml;
  append(xml, element);
  return xml;
}

std::vector<std::string> splitWords(std::string_view list) {
  constexpr std::string_view kSeparators = " ,\t\r\n";
  std::vector<std::string> words;
  for (size_t end = 0, start = 0; (start = list.find_first_not_of(kSeparators, end)) != list.npos;) {
    end = list.find_first_of(kSeparators, start);
    // After a word that ends the list, `end` is npos: substr clips the length and the next search
    // finds nothing, which ends the loop. Doubled separators give no empty words.
    words.emplace_back(list.substr(start, end - start));
  }
  return words;
}

}  // namespace bake
