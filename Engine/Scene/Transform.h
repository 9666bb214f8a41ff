#pragma once
// Position, rotation and scale of a scene object and its place in the object tree.
// Rotations are quaternions; the Euler angles last set are kept as well, so a rotation in the screen
// plane reads back exactly as it was set instead of through a lossy quaternion round trip.

#include <cstddef>
#include <vector>

#include "Engine/Core/Math.h"

namespace stavo {

class SceneObject;

class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return owner_; }

  // --- hierarchy
  Transform* Parent() const { return parent_; }
  Transform& Root();
  std::size_t ChildCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;  // throws sys::ArgumentOutOfRangeException
  const std::vector<Transform*>& Children() const { return children_; }
  // Moves this transform under `parent` (nullptr: to the top level), as its last child. With
  // `worldPositionStays` the world position, rotation and scale are kept; otherwise the local ones.
  // Throws sys::InvalidOperationException when `parent` is this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // True for this transform itself and for every descendant of `ancestor`.
  bool IsChildOf(const Transform& ancestor) const;
  std::size_t SiblingIndex() const;

  // --- placement
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  // World scale as the product of the local scales (exact while no rotated parent is scaled unevenly).
  Vector3 LossyScale() const;

  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  // The Euler angles last set, each normalised to [0, 360).
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  // World Euler angles, each in [0, 360). While this transform and its ancestors only rotate in the
  // screen plane, z is the normalised sum of the local angles as set.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  // Rotates about the local axes by the given Euler angles.
  void Rotate(Vector3 degrees);

  // --- conversions between this transform's local space and world space
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  // Rotation only.
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;
  // Rotation and scale (the local-to-world matrix applied to a vector).
  Vector3 TransformVector(Vector3 vector) const;

 private:
  friend class SceneObject;
  friend class World;
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  bool RotatesOnlyInScreenPlane() const;  // this transform and every ancestor
  float WorldScreenAngle() const;         // sum of the local z angles; valid when the above holds
  void Detach();

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace stavo
