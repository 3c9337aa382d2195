// Builds widgets from a layout file (docs/layouts.md).
#pragma once

#include "engine/ui/Panel.h"

namespace ui {

// Adds the sheets that the layout names and returns its root, which is named after the file. A layout that
// is missing or malformed is a resource fault; the root then holds what could be read.
std::unique_ptr<Panel> loadLayout(engine::Stage& stage, std::string_view path);

}  // namespace ui
