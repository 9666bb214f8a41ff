#pragma once
// Full type names in the dotted form the system's texts use ("TovelGames.Framework.Core.ServiceLocator",
// "System.Int32"). Built-in types map to their class-library names; every other type's name is its C++
// qualified name with "::" written as ".", so a type's namespace is its name's prefix.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace sys {

namespace detail {
template <class T>
constexpr std::string_view PrettyName() {
  // "constexpr std::string_view sys::detail::PrettyName() [with T = X; std::string_view = ...]"
  std::string_view pretty = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  const auto begin = pretty.find(marker) + marker.size();
  const auto end = pretty.find_first_of(";]", begin);
  return pretty.substr(begin, end - begin);
}
}  // namespace detail

// Dotted name of a C++ qualified name ("A::B<C::D>" gives "A.B<C.D>").
std::string DottedName(std::string_view qualifiedName);

// Full name of a type known at compile time.
template <class T>
struct TypeNameOf {
  static std::string Get() { return DottedName(detail::PrettyName<T>()); }
};

template <> struct TypeNameOf<bool> { static std::string Get() { return "System.Boolean"; } };
template <> struct TypeNameOf<char> { static std::string Get() { return "System.Char"; } };
template <> struct TypeNameOf<std::int8_t> { static std::string Get() { return "System.SByte"; } };
template <> struct TypeNameOf<std::uint8_t> { static std::string Get() { return "System.Byte"; } };
template <> struct TypeNameOf<std::int16_t> { static std::string Get() { return "System.Int16"; } };
template <> struct TypeNameOf<std::uint16_t> { static std::string Get() { return "System.UInt16"; } };
template <> struct TypeNameOf<std::int32_t> { static std::string Get() { return "System.Int32"; } };
template <> struct TypeNameOf<std::uint32_t> { static std::string Get() { return "System.UInt32"; } };
template <> struct TypeNameOf<std::int64_t> { static std::string Get() { return "System.Int64"; } };
template <> struct TypeNameOf<std::uint64_t> { static std::string Get() { return "System.UInt64"; } };
template <> struct TypeNameOf<float> { static std::string Get() { return "System.Single"; } };
template <> struct TypeNameOf<double> { static std::string Get() { return "System.Double"; } };
template <> struct TypeNameOf<std::string> { static std::string Get() { return "System.String"; } };

template <class T>
std::string TypeName() {
  return TypeNameOf<std::remove_cvref_t<T>>::Get();
}

// Full name of a run-time type (the dynamic type of a polymorphic object).
std::string TypeName(const std::type_info& type);

template <class T>
std::string DynamicTypeName(const T& object) {
  return TypeName(typeid(object));
}

}  // namespace sys
