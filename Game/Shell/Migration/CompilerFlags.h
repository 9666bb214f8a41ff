/*
 * A base without a template parameter lets flags of different value types share one list, and
 * CompilerFlag<T> adds the typed value on top. Code that holds a base pointer compares
 * GetValueType with a typeid before casting down to reach Value. The protected constructors leave
 * NamedFlag as the way to make a flag, with its name fixed by the type.
 */
#pragma once
// The records of the package registry's compiler flags: a flag's name, the packages that need it and
// its value.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Plovix::Shell {

class CompilerFlagBase {
 public:
  // Virtual, so that deleting a flag through a base pointer also destroys its typed value.
  virtual ~CompilerFlagBase() = default;
  const std::string& Flag() const { return flag_; }
  const std::vector<std::string>& PackageOwnerList() const { return packageOwnerList_; }
  virtual const std::type_info& GetValueType() const = 0;

 protected:
  CompilerFlagBase(std::string flag, std::vector<std::string> packageOwnerList)
      : flag_(std::move(flag)), packageOwnerList_(std::move(packageOwnerList)) {}

 private:
  std::string flag_;
  std::vector<std::string> packageOwnerList_;
};

template <class T>
class CompilerFlag : public CompilerFlagBase {
 public:
  using ValueType = T;

  const T& Value() const { return value_; }
  const std::type_info& GetValueType() const override { return typeid(T); }

 protected:
  CompilerFlag(std::string flag, std::vector<std::string> packageOwnerList, T value)
      : CompilerFlagBase(std::move(flag), std::move(packageOwnerList)), value_(std::move(value)) {}

 private:
  T value_;
};

using CompilerFlagStringList = CompilerFlag<std::vector<std::string>>;
using CompilerFlagBoolean = CompilerFlag<bool>;

// A flag kind of a fixed name.
template <class Base, const char* Name>
class NamedFlag final : public Base {
 public:
  NamedFlag(std::vector<std::string> packageOwnerList, typename Base::ValueType value)
      : Base(Name, std::move(packageOwnerList), std::move(value)) {}
};

// These are named arrays because a string literal cannot be a template argument. Being inline,
// each has one address in the whole program, so DefineFlag is the same type in every source file.
inline constexpr char kDefineFlagName[] = "define";
inline constexpr char kReferenceFlagName[] = "reference";
inline constexpr char kLibFlagName[] = "lib";
inline constexpr char kUnsafeFlagName[] = "unsafe";

// Preprocessor symbols.
using DefineFlag = NamedFlag<CompilerFlagStringList, kDefineFlagName>;
// Library file names.
using ReferenceFlag = NamedFlag<CompilerFlagStringList, kReferenceFlagName>;
using LibFlag = NamedFlag<CompilerFlagStringList, kLibFlagName>;
using UnsafeFlag = NamedFlag<CompilerFlagBoolean, kUnsafeFlagName>;

}  // namespace Plovix::Shell
