// bake SOURCE_DIR OUT_DIR [STEM_PREFIX...]: makes the game's resources from their sources.
#include <iostream>

#include "bake/Baker.h"

// Passes the two folders and any stem prefixes to bakeResources and prints its errors. The exit
// code is 0 on success, 1 after an error or exception, and 2 if a folder is missing from the
// arguments.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: bake SOURCE_DIR OUT_DIR [STEM_PREFIX...]\n";
    return 2;
  }
  try {
    const bake::Outcome outcome = bake::bakeResources({argv[1], argv[2], {argv + 3, argv + argc}}, std::cout);
    for (const std::string& error : outcome.errors) std::cerr << "error: " << error << '\n';
    return outcome.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
