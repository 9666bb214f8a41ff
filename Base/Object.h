#pragma once
// A value of any type, or none: what the framework's texts call "any object" (log and format
// arguments, settings values). Immutable and cheap to copy. Exceptions travel as std::exception_ptr.

#include <exception>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Base/TextForm.h"
#include "Base/TypeName.h"

namespace sys {

class Object {
 public:
  Object() = default;
  Object(std::nullptr_t) {}
  Object(const char* text) : Object(text ? Object(std::string(text)) : Object()) {}
  Object(std::string_view text) : Object(std::string(text)) {}
  Object(std::exception_ptr exception);

  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Object> && !std::is_pointer_v<std::remove_cvref_t<T>> &&
             !std::is_same_v<std::remove_cvref_t<T>, std::exception_ptr>)
  Object(T&& value) {
    Emplace<std::remove_cvref_t<T>>(std::forward<T>(value));
  }

  Object(const Object& other) { CopyFrom(other); }
  Object(Object&& other) noexcept { MoveFrom(other); }
  Object& operator=(const Object& other) {
    if (this != &other) *this = Object(other);
    return *this;
  }
  Object& operator=(Object&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  ~Object() { Reset(); }

  bool IsNull() const { return !model_; }
  explicit operator bool() const { return !IsNull(); }

  // The held value's type; typeid(void) for none.
  const std::type_info& Type() const { return model_ ? *model_->type : typeid(void); }
  // The held value's full type name; empty for none.
  std::string TypeFullName() const { return model_ ? model_->typeFullName() : std::string(); }

  // The text form: numbers invariant, bools "True"/"False", none as "".
  std::string ToString() const { return model_ ? model_->text(model_->address(storage_), {}) : std::string(); }
  // The text form under a format specification ("0.00", "yyyy-MM-dd", "X4"); TextForm decides.
  std::string ToString(std::string_view format) const {
    return model_ ? model_->text(model_->address(storage_), format) : std::string();
  }

  // The held value when it is exactly of type T, else nullptr. Every replacement and argument is
  // asked for its type this way: the usual answer is a comparison or two and no call.
  template <class T>
  const T* As() const {
    return model_ && (model_->type == &typeid(T) || *model_->type == typeid(T)) ? Stored<T>::Address(storage_)
                                                                                : nullptr;
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

  bool IsException() const { return model_ && *model_->type == typeid(std::exception_ptr); }
  std::exception_ptr AsException() const;

 private:
  // A value without an identity of its own lives in the object itself: a number, an enumeration, a
  // shared or exception pointer (a token handle among them). Any other value is held apart, one
  // instance that copies share, as callers compare such values by address and count their copies.
  static constexpr std::size_t kInlineSize = 2 * sizeof(void*);
  struct alignas(void*) Storage {
    unsigned char bytes[kInlineSize];
  };

  template <class T>
  struct IsSharedPointer : std::false_type {};
  template <class U>
  struct IsSharedPointer<std::shared_ptr<U>> : std::true_type {};
  template <class T>
  static constexpr bool kHeldInline = (std::is_arithmetic_v<T> || std::is_enum_v<T> || IsSharedPointer<T>::value ||
                                       std::is_same_v<T, std::exception_ptr>) &&
                                      sizeof(T) <= kInlineSize && alignof(T) <= alignof(Storage);

  // What the storage holds for a value of type T: the value, or its shared holder.
  template <class T>
  struct Stored {
    using Kept = std::conditional_t<kHeldInline<T>, T, std::shared_ptr<const T>>;
    static const Kept& Of(const Storage& storage) { return *std::launder(reinterpret_cast<const Kept*>(storage.bytes)); }
    static const T* Address(const Storage& storage) {
      if constexpr (kHeldInline<T>) {
        return &Of(storage);
      } else {
        return Of(storage).get();
      }
    }
  };

  // One table per held type: what the object does with the value without knowing its type.
  struct Model {
    const std::type_info* type;
    // Bytes copied and nothing destroyed: copies and moves need no call.
    bool trivial;
    std::string (*typeFullName)();
    std::string (*text)(const void* value, std::string_view format);
    const void* (*address)(const Storage& storage);
    void (*copy)(const Storage& from, Storage& to);
    void (*move)(Storage& from, Storage& to) noexcept;
    void (*destroy)(Storage& storage) noexcept;
  };

  template <class T>
  static constexpr Model kModel{
      &typeid(T),
      std::is_trivially_copyable_v<typename Stored<T>::Kept>,
      [] { return TypeName<T>(); },
      [](const void* value, std::string_view format) { return TextForm<T>::Format(*static_cast<const T*>(value), format); },
      [](const Storage& storage) -> const void* { return Stored<T>::Address(storage); },
      [](const Storage& from, Storage& to) { new (to.bytes) typename Stored<T>::Kept(Stored<T>::Of(from)); },
      [](Storage& from, Storage& to) noexcept {
        using Kept = typename Stored<T>::Kept;
        auto& value = const_cast<Kept&>(Stored<T>::Of(from));
        new (to.bytes) Kept(std::move(value));
        value.~Kept();
      },
      [](Storage& storage) noexcept {
        using Kept = typename Stored<T>::Kept;
        const_cast<Kept&>(Stored<T>::Of(storage)).~Kept();
      },
  };

  template <class T, class U>
  void Emplace(U&& value) {
    if constexpr (kHeldInline<T>) {
      new (storage_.bytes) T(std::forward<U>(value));
    } else {
      new (storage_.bytes) std::shared_ptr<const T>(std::make_shared<const T>(std::forward<U>(value)));
    }
    model_ = &kModel<T>;
  }
  void CopyFrom(const Object& other) {
    if (!other.model_) return;
    if (other.model_->trivial) {
      storage_ = other.storage_;
    } else {
      other.model_->copy(other.storage_, storage_);
    }
    model_ = other.model_;
  }
  void MoveFrom(Object& other) noexcept {
    if (!other.model_) return;
    if (other.model_->trivial) {
      storage_ = other.storage_;
    } else {
      other.model_->move(other.storage_, storage_);
    }
    model_ = std::exchange(other.model_, nullptr);
  }
  void Reset() noexcept {
    if (model_ && !model_->trivial) model_->destroy(storage_);
    model_ = nullptr;
  }

  const Model* model_ = nullptr;
  Storage storage_{};
};

}  // namespace sys
