/*
 * Collects what a drawing and its libraries define, then copies out the part that one frame refers
 * to. The constructor loads the drawing first and the libraries after it, so a lower index in
 * definitions_ means nearer; it keeps pointers into those trees. neededBy starts from the
 * references in the content and follows them through expanded copies until each id is found or a
 * missing one fails.
 */
#include "bake/Definitions.h"

#include <algorithm>
#include <set>

#include "bake/Error.h"
#include "bake/Template.h"

namespace bake {
namespace {

constexpr const char* kCommonLibrary = "materials";

// The ids that a document holds so far, and those that it refers to.
struct Links {
  std::set<std::string> defined;
  std::vector<std::string> wanted;

  void add(const Element& root) {
    root.walk([this](const Element& element) {
      addUrls(element.text);
      for (const auto& [key, value] : element.attributes) {
        if (key == "id") defined.insert(value);
        if (key.ends_with("href") && value.starts_with('#')) wanted.push_back(value.substr(1));
        addUrls(value);
      }
    });
  }

  void addUrls(const std::string& text) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = 0; (at = text.find(kOpening, at)) != std::string::npos;) {
      // In "url(#glow)" the name starts at 5 and the bracket is at 9, which cuts out four
      // characters; without a bracket the rest of the text is taken.
      at += kOpening.size();
      wanted.push_back(text.substr(at, text.find(')', at) - at));
    }
  }
};

}  // namespace

Definitions::Definitions(const Element& drawing, const Libraries& libraries) {
  std::vector<std::string> names;
  const auto load = [&](const Element& root, const std::string& file) {
    addFile(root, file);
    for (const std::string& name : splitWords(root.attribute("data-uses").value_or(""))) {
      if (name != kCommonLibrary && std::ranges::count(names, name) == 0) names.push_back(name);
    }
  };
  // `name` may refer into `names`, which load can grow and so move; it must not be read once load
  // has begun.
  const auto loadLibrary = [&](const std::string& name) {
    const std::string file = "art/" + name + ".svg";
    if (!libraries.contains(name)) fail("data-uses: there is no {}", file);
    // A deque keeps its elements in place as it grows at the end, so the pointers in definitions_
    // stay valid.
    load(libraries_.emplace_back(within(file, [&] { return parseXml(libraries.at(name)); })), file);
  };
  load(drawing, "");
  for (size_t next = 0; next < names.size();) loadLibrary(names[next++]);  // a library may name more
  if (libraries.contains(kCommonLibrary)) loadLibrary(kCommonLibrary);
}

void Definitions::addFile(const Element& root, const std::string& file) {
  std::vector<Definition> styles;
  const auto add = [&](const Element& element) {
    if (element.name == "style") return styles.push_back({&element, file});
    addDefinition(element, file);
  };
  for (const Element& child : root.children) {
    if (child.name == "defs") {
      std::ranges::for_each(child.children, add);
    } else {
      add(child);
    }
  }
  // Each file goes in front of those loaded before it, which leaves the drawing's own rules last.
  styles_.insert(styles_.begin(), styles.begin(), styles.end());
}

// Files every id inside under the index of the outermost element, so a reference to a nested part
// brings its whole surroundings along. emplace keeps the first entry for an id, which is the
// nearest because nearer files are added first.
void Definitions::addDefinition(const Element& element, const std::string& file) {
  const size_t index = definitions_.size();
  definitions_.push_back({&element, file});
  element.walk([&](const Element& part) {
    const auto id = part.attribute("id");
    if (!id) return;
    if (const size_t formula = id->find("{{"); formula != std::string::npos) {
      byIdBeginning_.emplace_back(id->substr(0, formula), index);
    } else {
      byId_.emplace(*id, index);
    }
  });
}

std::vector<size_t> Definitions::candidatesFor(const std::string& id) const {
  std::vector<size_t> candidates;
  if (const auto found = byId_.find(id); found != byId_.end()) candidates.push_back(found->second);
  // An id leaf{{n}} is kept as leaf, so both leaf3 and leafy find it; only expansion shows whether
  // the wanted id really comes out.
  for (const auto& [beginning, index] : byIdBeginning_) {
    if (id.starts_with(beginning)) candidates.push_back(index);
  }
  return candidates;
}

std::vector<Element> Definitions::instances(const Definition& definition, const Variables& variables) {
  const auto expanded = [&] { return expand(*definition.element, variables); };
  return definition.file.empty() ? expanded() : within(definition.file, expanded);
}

Element Definitions::neededBy(const Element& content, const Variables& variables) const {
  Element defs{.name = "defs"};
  Links links;
  links.add(content);
  for (const Definition& style : styles_) {
    for (Element& sheet : instances(style, variables)) {
      links.add(defs.children.emplace_back(std::move(sheet)));
    }
  }

  // Ids that the content or the style sheets hold themselves win over any definition.
  const std::set<std::string> inContent = links.defined;
  std::map<size_t, std::vector<Element>> used;
  while (!links.wanted.empty()) {
    const std::string id = std::move(links.wanted.back());
    links.wanted.pop_back();
    // An id written out may have a nearer definition than the one that came along inside something else.
    if (inContent.contains(id) || (links.defined.contains(id) && !byId_.contains(id))) continue;
    for (const size_t index : candidatesFor(id)) {
      // Each definition is expanded once at most, so definitions that refer to each other still
      // come to an end.
      if (!used.contains(index)) {
        for (const Element& part : used[index] = instances(definitions_[index], variables)) links.add(part);
      }
      if (links.defined.contains(id)) break;
    }
    if (!links.defined.contains(id)) fail("nothing has the id #{}", id);
  }
  // The map's order puts nearer definitions first, however the references were met.
  for (auto& [index, parts] : used) std::ranges::move(parts, std::back_inserter(defs.children));
  return defs;
}

}  // namespace bake
