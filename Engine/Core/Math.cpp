/*
 * Builds, combines and applies rotations as quaternions, and converts them to and from Euler
 * angles in degrees. The trigonometry runs in double and is narrowed to float at the end. Rotating
 * a vector and comparing rotations both assume unit quaternions, which the builders here give up
 * to rounding.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <numbers>

namespace stavo {
namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;

// The axis must have length 1, or the result is not a unit quaternion.
Quaternion AxisRotation(double radians, double ax, double ay, double az) {
  const double s = std::sin(radians / 2);
  return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
          static_cast<float>(std::cos(radians / 2))};
}

}  // namespace

Vector3 InverseScale(Vector3 value, Vector3 divisor) {
  const auto divide = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
  return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

bool Approximately(Vector3 a, Vector3 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  const Quaternion qx = AxisRotation(degrees.x * kDegreesToRadians, 1, 0, 0);
  const Quaternion qy = AxisRotation(degrees.y * kDegreesToRadians, 0, 1, 0);
  const Quaternion qz = AxisRotation(degrees.z * kDegreesToRadians, 0, 0, 1);
  // The rightmost factor acts on a vector first, hence z, x, y; EulerAngles relies on this order.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const float length = axis.Magnitude();
  if (length == 0) return Identity();
  return AxisRotation(degrees * kDegreesToRadians, axis.x / length, axis.y / length, axis.z / length);
}

Vector3 Quaternion::EulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  // Rounding can push the sine just past 1, where asin would give NaN.
  const double sinX = std::clamp(2 * (qw * qx - qy * qz), -1.0, 1.0);
  // asin covers only -90 to 90, so other x angles come back as an equivalent triple: Euler(100, 0,
  // 0) reads as (80, 180, 180).
  const double ex = std::asin(sinX);
  double ey;
  double ez;
  if (std::abs(sinX) > 0.9999995) {
    // Gimbal lock: only y + z (or y - z) is defined; put it all into y.
    ey = std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz));
    // With x at 90, y = 30 and z = 10 read back as y = 20, z = 0: the same rotation.
    ez = 0;
  } else {
    ey = std::atan2(2 * (qw * qy + qx * qz), 1 - 2 * (qx * qx + qy * qy));
    ez = std::atan2(2 * (qw * qz + qx * qy), 1 - 2 * (qx * qx + qz * qz));
  }
  return {NormalizeAngle(static_cast<float>(ex * kRadiansToDegrees)),
          NormalizeAngle(static_cast<float>(ey * kRadiansToDegrees)),
          NormalizeAngle(static_cast<float>(ez * kRadiansToDegrees))};
}

Quaternion Quaternion::Inverse() const {
  const float norm = x * x + y * y + z * z + w * w;
  if (norm == 0) return Identity();
  // Dividing by the squared length also inverts non-unit quaternions: (0, 0, 0, 2) gives w = 2 / 4
  // = 0.5.
  return {-x / norm, -y / norm, -z / norm, w / norm};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(x * x + y * y + z * z + w * w);
  if (length == 0) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 axis{x, y, z};
  // Avoids two full quaternion products. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414,
  // 0), and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
  const Vector3 t = Cross(axis, v) * 2.0f;
  return v + t * w + Cross(axis, t);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // The dot is the cosine of half the angle between them, so the default tolerance accepts about
  // 1.6 degrees.
  return std::abs(std::abs(dot) - 1.0f) <= tolerance;
}

float NormalizeAngle(float degrees) {
  if (!std::isfinite(degrees)) return degrees;
  double angle = std::fmod(static_cast<double>(degrees), 360.0);
  if (angle < 0) angle += 360.0;
  const double whole = std::round(angle);
  if (std::abs(angle - whole) < 1e-4) angle = whole;
  // Snapping can land on 360 itself: -0.00001 becomes 359.99999, then 360, and here 0.
  if (angle >= 360.0) angle -= 360.0;
  if (angle == 0) return 0.0f;  // never -0
  return static_cast<float>(angle);
}

}  // namespace stavo
