/*
 * Works out world placement on demand: getters recurse from a transform up through its parents,
 * and setters convert a world value into the parent's space and store only local fields. Nothing
 * in world space is cached, so moving a parent moves its whole subtree without touching it. While
 * a transform and its ancestors turn only about z, world angles come from adding the stored
 * angles; otherwise they come from multiplied quaternions. SetParent relinks both sides of the
 * tree, then lets the world bring activity up to date, which can run component callbacks.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <string>

#include "Base/Exception.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace stavo {
namespace {

// Compares exactly, without a tolerance, so an x of 360 counts as leaving the plane although it
// turns nothing.
bool IsScreenPlaneOnly(Vector3 euler) { return euler.x == 0 && euler.y == 0; }

}  // namespace

Transform& Transform::Root() {
  Transform* at = this;
  while (at->parent_ != nullptr) at = at->parent_;
  return *at;
}

Transform& Transform::GetChild(std::size_t index) const {
  if (index >= children_.size()) {
    throw sys::ArgumentOutOfRangeException("Child index " + std::to_string(index) + " is out of range; '" +
                                           owner_.Name() + "' has " + std::to_string(children_.size()) +
                                           " children.");
  }
  return *children_[index];
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so this also rejects parenting to itself. A cycle
  // would make the loops over parent_ endless.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    throw sys::InvalidOperationException("'" + owner_.Name() + "' cannot become a child of itself or of '" +
                                         parent->owner_.Name() + "', one of its descendants.");
  }
  // World values are read before Detach because they are computed through the old parent chain,
  // which is gone afterwards.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  const bool planar = RotatesOnlyInScreenPlane();
  const float worldAngle = planar ? WorldScreenAngle() : 0;

  Detach();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);

  if (worldPositionStays) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    localScale_ = parent_ != nullptr ? InverseScale(worldScale, parent_->LossyScale()) : worldScale;
    if (planar && (parent_ == nullptr || parent_->RotatesOnlyInScreenPlane())) {
      // With a world angle of 90 and a new parent at 30, local z becomes 60, and the sum reads 90
      // again.
      SetLocalEulerAngles({0, 0, worldAngle - (parent_ != nullptr ? parent_->WorldScreenAngle() : 0)});
    } else {
      SetRotation(worldRotation);
    }
  }
  // Comes last because it may run callbacks, which then see the finished hierarchy and placement.
  owner_.world_.RefreshActivity(owner_);
}

void Transform::Detach() {
  if (parent_ == nullptr) return;
  // Later siblings move up by one, so their SiblingIndex changes. Activity is not refreshed here;
  // SetParent does that itself.
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

Vector3 Transform::Position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
}

Vector3 Transform::LossyScale() const {
  return parent_ != nullptr ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = rotation.Normalized();
  localEuler_ = localRotation_.EulerAngles();
}

Vector3 Transform::LocalEulerAngles() const {
  return {NormalizeAngle(localEuler_.x), NormalizeAngle(localEuler_.y), NormalizeAngle(localEuler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  // Stored without wrapping: 350 turned by 20 is kept as 370 and reads back as 10.
  localEuler_ = degrees;
  localRotation_ = Quaternion::Euler(degrees);
}

Quaternion Transform::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // Cancels the parent's rotation from the left, because Rotation multiplies the parent's on the
  // left.
  SetLocalRotation(parent_ != nullptr ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
  if (RotatesOnlyInScreenPlane()) return {0, 0, NormalizeAngle(WorldScreenAngle())};
  return Rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
  const bool parentPlanar = parent_ == nullptr || parent_->RotatesOnlyInScreenPlane();
  if (IsScreenPlaneOnly(degrees) && parentPlanar) {
    SetLocalEulerAngles({0, 0, degrees.z - (parent_ != nullptr ? parent_->WorldScreenAngle() : 0)});
  } else {
    SetRotation(Quaternion::Euler(degrees));
  }
}

void Transform::Rotate(Vector3 degrees) {
  // Turns about one axis add up, so z angles can be summed without the quaternion; mixed axes
  // depend on order and must be multiplied.
  if (IsScreenPlaneOnly(degrees) && IsScreenPlaneOnly(localEuler_)) {
    SetLocalEulerAngles({0, 0, localEuler_.z + degrees.z});
  } else {
    SetLocalRotation(localRotation_ * Quaternion::Euler(degrees));
  }
}

bool Transform::RotatesOnlyInScreenPlane() const {
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    if (!IsScreenPlaneOnly(at->localEuler_)) return false;
  }
  return true;
}

float Transform::WorldScreenAngle() const {
  float angle = 0;
  for (const Transform* at = this; at != nullptr; at = at->parent_) angle += at->localEuler_.z;
  return angle;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
  // Scale, rotate, translate, then the same in each ancestor. InverseTransformPoint undoes this in
  // reverse, starting at the outermost ancestor.
  const Vector3 inParent = localRotation_ * Scale(localScale_, point) + localPosition_;
  return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
  return InverseScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

Vector3 Transform::TransformVector(Vector3 vector) const {
  const Vector3 inParent = localRotation_ * Scale(localScale_, vector);
  return parent_ != nullptr ? parent_->TransformVector(inParent) : inParent;
}

}  // namespace stavo
