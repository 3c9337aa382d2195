/*
 * Runs the line wrapper over a table of texts. Old line feeds are dropped before wrapping, a
 * wrapped text ends in a line feed, and size 0 breaks nothing.
 */
#include <gtest/gtest.h>

#include "app/rules/Text.h"

namespace zenith::rules {
namespace {

TEST(TextWrap, BreaksAtTheFirstSpaceAfterTheSize) {
  const struct {
    const char* text;
    int size;
    const char* wrapped;
  } cases[] = {
      {"", 5, ""},
      {"a", 5, "a\n"},
      {"squadron up", 5, "squadron\nup\n"},
      {"ab c", 2, "ab\nc\n"},
      {"a b c d e", 2, "a b\nc d\ne\n"},
      {"ab ", 2, "ab\n"},
      {"a\nb c", 2, "ab\nc\n"},
      {"a\nb c\n", 0, "ab c"},
  };
  for (const auto& [text, size, wrapped] : cases) EXPECT_EQ(addLineFeedToStrBySize(text, size), wrapped);
}

}  // namespace
}  // namespace zenith::rules
