#pragma once
// Small vector and rotation types for transforms and input. Angles are in degrees; rotations compose
// in the engine's Euler order (z first, then x, then y), so a z-only Euler is a rotation in the screen plane.

#include <cmath>

namespace stavo {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
};

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// Component-wise product.
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Component-wise quotient; a zero divisor gives zero rather than infinity, as a collapsed axis maps nothing back.
Vector3 InverseScale(Vector3 value, Vector3 divisor);
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-4f);

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  // Euler angles in degrees, each normalised to [0, 360); see NormalizeAngle for the snapping rule.
  Vector3 EulerAngles() const;
  Quaternion Inverse() const;
  Quaternion Normalized() const;

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

// True when both rotate every vector the same way (q and -q are the same rotation).
bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-4f);

// Maps an angle to [0, 360). Values within 1e-4 degrees of a whole number become that number, so a
// rotation that went through a quaternion still reads back as the angle that was set (269.99998 -> 270).
float NormalizeAngle(float degrees);

}  // namespace stavo
