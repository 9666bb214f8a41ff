#pragma once
// The name of a function known at compile time, for texts that the original formed by reflection over
// a delegate: NameOfFunction<&Store::Fetch>() gives the declaring type "Shop.Store" (dotted full name)
// and the name "Fetch".

#include <string>
#include <string_view>
#include <type_traits>

#include "Base/TypeName.h"

namespace Qalvi::Core::Tasks {

struct FunctionName {
  std::string DeclaringType;  // empty for a free function
  std::string Name;

  // The declaring type's last name part, a full stop and the function's name.
  std::string ShortText() const;
  // The declaring type's full name, a full stop and the function's name.
  std::string FullText() const;
};

namespace detail {
// From a signature text that holds "Function = &A::B::Fetch" (the compiler may shorten the qualifier).
FunctionName ParseFunctionName(std::string_view signature);

template <class Pointer>
struct MemberOwner {
  using type = void;
};
template <class Member, class Owner>
struct MemberOwner<Member Owner::*> {
  using type = Owner;
};
}  // namespace detail

template <auto Function>
FunctionName NameOfFunction() {
  FunctionName name = detail::ParseFunctionName(__PRETTY_FUNCTION__);
  // The compiler writes the qualifier as the code did; the type's own full name is exact.
  using Owner = typename detail::MemberOwner<decltype(Function)>::type;
  if constexpr (!std::is_void_v<Owner>) name.DeclaringType = sys::TypeName<Owner>();
  return name;
}

}  // namespace Qalvi::Core::Tasks
