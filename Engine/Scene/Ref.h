#pragma once
// Weak handles to engine-owned objects. The engine owns every scene object and component; code keeps
// a Ref, which tells whether the engine has destroyed its target (by code or by a scene load).

#include <memory>
#include <string>
#include <type_traits>

#include "Base/Exception.h"
#include "Base/TypeName.h"

namespace stavo {

// Raised when a handle to a destroyed (or no) object is dereferenced.
class DestroyedObjectError : public sys::Exception {
 public:
  using sys::Exception::Exception;
};

// Shared between an object and its handles; the engine clears it when it destroys the object.
struct LifeToken {
  bool alive = true;
};

// Base of the objects the engine owns and hands out through Refs.
class EngineObject {
 public:
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  bool IsAlive() const { return token_->alive; }
  std::shared_ptr<const LifeToken> Token() const { return token_; }

 protected:
  EngineObject() : token_(std::make_shared<LifeToken>()) {}
  virtual ~EngineObject() { token_->alive = false; }
  void MarkDestroyed() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, std::shared_ptr<const LifeToken> token) : target_(target), token_(std::move(token)) {}
  template <class U>
    requires std::is_base_of_v<EngineObject, U> && std::is_convertible_v<U*, T*>
  Ref(U& target) : target_(&target), token_(target.Token()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Unchecked()), token_(other.Lifetime()) {}

  bool IsAlive() const { return token_ && token_->alive; }
  explicit operator bool() const { return IsAlive(); }

  // The target, or nullptr once it has been destroyed.
  T* Get() const { return IsAlive() ? target_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  // Same target, whether alive or not; a destroyed handle equals nullptr, as the engine's objects
  // compare equal to none once destroyed.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }

  // The same target seen as another type, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Get());
    return cast ? Ref<U>(cast, token_) : Ref<U>();
  }

  T* Unchecked() const { return target_; }
  const std::shared_ptr<const LifeToken>& Lifetime() const { return token_; }

 private:
  T& Checked() const {
    if (!token_) throw DestroyedObjectError("The handle of type '" + sys::TypeName<T>() + "' refers to no object.");
    if (!token_->alive) {
      throw DestroyedObjectError("The object of type '" + sys::TypeName<T>() +
                                 "' has been destroyed but you are still trying to access it.");
    }
    return *target_;
  }

  T* target_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

}  // namespace stavo
