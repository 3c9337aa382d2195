/*
 * Replaces each {{formula}} in a text with its result. interpolate cuts out a formula, and
 * Evaluator consumes it from the front of rest_ by recursive descent, from comparison down to
 * operand, computing as it goes without building a tree. A value is a number or a view of text,
 * and a quoted text is a view into the formula itself, so toText copies it while the formula still
 * exists. Faults throw, and interpolate puts the formula in front of the message.
 */
#include "bake/Formula.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <variant>
#include <vector>

#include "bake/Error.h"

namespace bake {
namespace {

using Value = std::variant<double, std::string_view>;
using Arguments = std::vector<Value>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double number(const Value& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) fail("'{}' is not a number", *text);
  return std::get<double>(value);
}

// SplitMix64 over the seeds, so that a drawing is the same on every machine.
double fixedRandom(const Arguments& seeds) {
  std::uint64_t state = 0;
  for (const Value& seed : seeds) {
    // Each seed stirs the state left by the one before, so the order of the seeds matters.
    state += std::bit_cast<std::uint64_t>(number(seed) + 0.0) + 0x9e3779b97f4a7c15;  // + 0.0: -0 is 0
    state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
    state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
    state ^= state >> 31;
  }
  // Keeps the top 53 bits, as many as a double holds exactly, which gives a value from 0 up to but
  // not including 1.
  return static_cast<double>(state >> 11) * 0x1p-53;
}

Value pick(const Arguments& args) {
  const double k = std::floor(number(args.front()));
  // Written so that NaN fails too. args[0] is the number itself, hence the values count from 1:
  // pick(2.7, 'a', 'b') gives 'b'.
  if (!(k >= 1 && k < static_cast<double>(args.size()))) fail("pick has no value number {}", k);
  return args[static_cast<size_t>(k)];
}

Value call(std::string_view name, const Arguments& args) {
  const auto is = [&](std::string_view function, size_t count) {
    if (name == function && args.size() != count) fail("{} takes {} values", name, count);
    return name == function;
  };
  const auto arg = [&](size_t index) { return number(args[index]); };
  if (is("sin", 1)) return std::sin(arg(0) * kRadiansPerDegree);
  if (is("cos", 1)) return std::cos(arg(0) * kRadiansPerDegree);
  if (is("abs", 1)) return std::abs(arg(0));
  if (is("floor", 1)) return std::floor(arg(0));
  if (is("sqrt", 1)) return std::sqrt(arg(0));
  if (is("pow", 2)) return std::pow(arg(0), arg(1));
  if (is("clamp", 3)) return std::min(std::max(arg(0), arg(1)), arg(2));
  if (is("lerp", 3)) return std::lerp(arg(0), arg(1), arg(2));
  // Both branches have been evaluated by now, so an unknown variable in the one not taken still
  // fails.
  if (is("if", 3)) return args[arg(0) != 0 ? 1 : 2];
  if (name == "min") return std::ranges::min(args, {}, number);
  if (name == "max") return std::ranges::max(args, {}, number);
  if (name == "rand") return fixedRandom(args);
  if (name == "pick") return pick(args);
  fail("unknown function {}", name);
}

// Evaluates while it reads, with one method for each level of precedence.
class Evaluator {
 public:
  Evaluator(std::string_view formula, const Variables& variables) : rest_(formula), variables_(variables) {}

  Value whole() {
    // A comparison takes one operator at most, so 1 < 2 < 3 fails below with "< 3" left over.
    const Value value = comparison();
    skipSpace();
    if (!rest_.empty()) fail("unexpected \"{}\"", rest_);
    return value;
  }

 private:
  Value comparison() {
    const Value left = sum();
    const auto truth = [](bool holds) { return holds ? 1.0 : 0.0; };
    // == and != accept text as well, and a number never equals a text. <= and >= must be tried
    // before < and >, which would take their first half.
    if (take("==")) return truth(left == sum());
    if (take("!=")) return truth(left != sum());
    if (take("<=")) return truth(number(left) <= number(sum()));
    if (take(">=")) return truth(number(left) >= number(sum()));
    if (take("<")) return truth(number(left) < number(sum()));
    if (take(">")) return truth(number(left) > number(sum()));
    return left;
  }

  Value sum() {
    // Folds from the left: 10 - 4 - 3 is 6 - 3.
    for (Value value = product();;) {
      if (take("+")) {
        value = number(value) + number(product());
      } else if (take("-")) {
        value = number(value) - number(product());
      } else {
        return value;
      }
    }
  }

  Value product() {
    for (Value value = operand();;) {
      if (take("*")) {
        value = number(value) * number(operand());
      } else if (take("/")) {
        value = number(value) / number(operand());
      } else if (take("%")) {
        // fmod keeps the sign of the left side, so -1 % 4 is -1.
        value = std::fmod(number(value), number(operand()));
      } else {
        return value;
      }
    }
  }

  Value operand() {
    if (take("-")) return -number(operand());
    if (take("'")) return quotedText();
    if (take("(")) {
      const Value value = comparison();
      expect(")");
      return value;
    }
    // Letters go to names first, so from_chars does not get to see inf or nan, which it would
    // accept. The calls of take above have already skipped the space that it would not.
    if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) return variableOrCall();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) fail("a value is missing");
    cut(end - rest_.data());
    return value;
  }

  Value quotedText() {
    // Without a closing quote this takes the whole rest, and expect then fails.
    const std::string_view text = cut(std::min(rest_.find('\''), rest_.size()));
    expect("'");
    return text;
  }

  Value variableOrCall() {
    const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    const std::string_view name = cut(std::ranges::find_if_not(rest_, inName) - rest_.begin());
    if (!take("(")) {
      const auto found = variables_.find(name);
      if (found == variables_.end()) fail("unknown variable {}", name);
      return found->second;
    }
    // A call needs at least one argument, which pick, min and max rely on.
    Arguments args{comparison()};
    while (take(",")) args.push_back(comparison());
    expect(")");
    return call(name, args);
  }

  // `length` must not exceed what is left, as remove_prefix is undefined beyond that; hence
  // callers bound a npos with min.
  std::string_view cut(size_t length) {
    const std::string_view front = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return front;
  }

  void skipSpace() { cut(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

  bool take(std::string_view token) {
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    cut(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!take(token)) fail("{} is missing", token);
  }

  std::string_view rest_;
  const Variables& variables_;
};

std::string toText(const Value& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
  if (!std::isfinite(number(value))) fail("the result is not a finite number");
  std::string text = fmt::format("{:.5f}", number(value));
  // 2.50000 becomes 2.5. The point stops the trimming, so 100.00000 becomes "100." and then 100,
  // while -0.000001 comes down to -0 and is written as 0.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

std::string interpolate(std::string_view text, const Variables& variables) {
  std::string result;
  for (size_t open = 0; (open = text.find("{{")) != std::string_view::npos;) {
    const size_t close = text.find("}}", open);
    if (close == std::string_view::npos) fail("{} is never closed", text.substr(open));
    // In a{{1+1}}b, open is 1 and close is 6, so the formula is the 3 characters from index 3 and
    // the result is a2b. Inserted values are not searched for formulas again.
    const std::string_view formula = text.substr(open + 2, close - open - 2);
    result += text.substr(0, open);
    result += within(text.substr(open, close + 2 - open),
                     [&] { return toText(Evaluator(formula, variables).whole()); });
    text.remove_prefix(close + 2);
  }
  return result += text;
}

}  // namespace bake
