/*
 * Cuts a function's name and declaring type out of a compiler's signature text and joins them with
 * a full stop.
 */
#include "Sdk/Core/Tasks/FunctionName.h"

#include "Base/TypeName.h"

namespace Qalvi::Core::Tasks {

namespace {

std::string Joined(std::string_view type, const std::string& name) {
  return type.empty() ? name : std::string(type) + "." + name;
}

}  // namespace

std::string FunctionName::ShortText() const {
  // "Shop.Store" with "Fetch" gives "Store.Fetch"; a type without a dot is used whole.
  const auto lastDot = DeclaringType.rfind('.');
  return Joined(lastDot == std::string::npos ? std::string_view(DeclaringType)
                                             : std::string_view(DeclaringType).substr(lastDot + 1),
                Name);
}

std::string FunctionName::FullText() const { return Joined(DeclaringType, Name); }

FunctionName detail::ParseFunctionName(std::string_view signature) {
  // g++: "… [with auto Function = &A::Store::Fetch; …]"; clang: "… [Function = &A::Store::Fetch]".
  constexpr std::string_view marker = "Function = ";
  const auto markerAt = signature.find(marker);
  // Without the marker the whole signature serves as the name.
  if (markerAt == std::string_view::npos) return {{}, std::string(signature)};
  std::string_view text = signature.substr(markerAt + marker.size());
  // Ends at whichever delimiter comes first, covering both compilers' forms; with neither, the
  // rest is kept whole.
  text = text.substr(0, text.find_first_of(";]"));
  if (!text.empty() && text.front() == '&') text.remove_prefix(1);
  // Splitting at the last "::" turns A::Store::Fetch into A::Store and Fetch.
  const auto nameAt = text.rfind("::");
  if (nameAt == std::string_view::npos) return {{}, std::string(text)};
  return {sys::DottedName(text.substr(0, nameAt)), std::string(text.substr(nameAt + 2))};
}

}  // namespace Qalvi::Core::Tasks
