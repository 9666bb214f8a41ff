/*
 * Turns a recorded SDK call into one line of text that tests can compare. MakeNativeAdSdkCall
 * picks the prefix by the kind of call, then renders each argument through NativeAdSdkArgText.
 * Both shorten class names with JavaSimpleName.
 */
#include "Engine/AdSdk/NativeAdSdkCall.h"

#include <sstream>
#include <type_traits>
#include <variant>

#include "Engine/Java/JavaInstance.h"

namespace stavo {

std::string JavaSimpleName(const std::string& className) {
  // Cuts at whichever separator comes last, so "a.b.Outer$Inner" gives "Inner". A name with
  // neither is returned whole.
  const auto cut = className.find_last_of(".$");
  return cut == std::string::npos ? className : className.substr(cut + 1);
}

std::string NativeAdSdkArgText(const JavaValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        // The types are matched exactly at compile time, so a bool or a 64-bit value never falls
        // into the int branch.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return std::to_string(held);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return std::to_string(held) + "L";
        } else if constexpr (std::is_same_v<T, double>) {
          // A default stream keeps six significant digits and drops trailing zeros: 2.5 stays
          // "2.5", where std::to_string would give "2.500000".
          std::ostringstream text;
          text << held;
          return text.str();
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "\"" + held + "\"";
        } else {
          // An empty object reference is a different alternative from monostate but reads the
          // same, and it must be caught before the dereferences below.
          if (!held) return "null";
          auto name = JavaSimpleName(held->ClassName());
          if (held->Members().HasMethod("hashCode")) name += "#" + std::to_string(held->HashCode());
          return name;
        }
      },
      value);
}

NativeAdSdkCall MakeNativeAdSdkCall(NativeAdSdkCall::Kind kind, std::string className, std::string method,
                                    JavaArgs args, std::int32_t targetHash) {
  std::string text;
  if (kind == NativeAdSdkCall::Kind::Construction) {
    text = "new " + JavaSimpleName(className);
  } else if (kind == NativeAdSdkCall::Kind::Instance) {
    text = JavaSimpleName(className) + "#" + std::to_string(targetHash) + "." + method;
  } else {
    text = method;
  }
  text += "(";
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (index > 0) text += ", ";
    text += NativeAdSdkArgText(args[index]);
  }
  text += ")";
  // The text has to be finished by now, because these moves empty the names and arguments it was
  // built from.
  return {kind, std::move(className), std::move(method), std::move(args), targetHash, std::move(text)};
}

}  // namespace stavo
