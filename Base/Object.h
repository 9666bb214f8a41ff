#pragma once
// A value of any type, or none: what the framework's texts call "any object" (log and format
// arguments, settings values). Immutable and cheap to copy. Exceptions travel as std::exception_ptr.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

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
  Object(T&& value) : holder_(std::make_shared<const Holder<std::remove_cvref_t<T>>>(std::forward<T>(value))) {}

  bool IsNull() const { return !holder_; }
  explicit operator bool() const { return !IsNull(); }

  // The held value's type; typeid(void) for none.
  const std::type_info& Type() const { return holder_ ? holder_->Type() : typeid(void); }
  // The held value's full type name; empty for none.
  std::string TypeFullName() const { return holder_ ? holder_->TypeFullName() : std::string(); }

  // The text form: numbers invariant, bools "True"/"False", none as "".
  std::string ToString() const { return holder_ ? holder_->Text({}) : std::string(); }
  // The text form under a format specification ("0.00", "yyyy-MM-dd", "X4"); TextForm decides.
  std::string ToString(std::string_view format) const { return holder_ ? holder_->Text(format) : std::string(); }

  // The held value when it is exactly of type T, else nullptr.
  template <class T>
  const T* As() const {
    return holder_ ? static_cast<const T*>(holder_->AddressIf(typeid(T))) : nullptr;
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

  bool IsException() const { return holder_ && holder_->Type() == typeid(std::exception_ptr); }
  std::exception_ptr AsException() const;

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual const std::type_info& Type() const = 0;
    virtual std::string TypeFullName() const = 0;
    virtual std::string Text(std::string_view format) const = 0;
    // The value's address when it is of `type`, else null: one call, as every replacement and
    // argument is asked for its type this way.
    virtual const void* AddressIf(const std::type_info& type) const = 0;
  };

  template <class T>
  struct Holder final : HolderBase {
    template <class U>
    explicit Holder(U&& v) : value(std::forward<U>(v)) {}
    const std::type_info& Type() const override { return typeid(T); }
    std::string TypeFullName() const override { return TypeName<T>(); }
    std::string Text(std::string_view format) const override { return TextForm<T>::Format(value, format); }
    const void* AddressIf(const std::type_info& type) const override {
      return type == typeid(T) ? &value : nullptr;
    }
    T value;
  };

  std::shared_ptr<const HolderBase> holder_;
};

}  // namespace sys
