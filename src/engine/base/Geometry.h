// Points, sizes, rectangles, colours and transforms. Lengths are points; y is up; angles are degrees,
// clockwise from straight up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) { return degrees * kPi / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / kPi; }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// The unit vector of a heading.
inline Vec2 along(float heading) { return {std::sin(toRadians(heading)), std::cos(toRadians(heading))}; }

// The heading of a vector, in (-180, 180].
inline float headingOf(Vec2 vector) { return toDegrees(std::atan2(vector.x, vector.y)); }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// (x, y) is the lower-left corner. Edges count as inside.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
  static constexpr Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  constexpr bool operator==(const Rect&) const = default;
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  // The common part; it has no area when there is none.
  Rect intersection(const Rect& other) const;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
  // Tints one colour by the other.
  constexpr Color operator*(Color other) const {
    constexpr auto product = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 255) >> 8); };
    return {product(r, other.r), product(g, other.g), product(b, other.b), product(a, other.a)};
  }
};

// An affine map: p goes to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns clockwise, then moves.
  static Transform from(Vec2 position, float rotation, Vec2 scale);

  constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 apply(Vec2 p) const { return applyToVector(p) + origin; }
  // The map that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
  }
  // Negative for a mirroring map, 0 for one that collapses the plane.
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The point that maps to p. Not a number when the map collapses the plane, so it lies in no rectangle.
  Vec2 unapply(Vec2 p) const;
  // The axis-aligned bounds of a mapped rectangle.
  Rect bounds(const Rect& rect) const;
};

}  // namespace engine
