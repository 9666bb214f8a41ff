#pragma once
// A value crossing the Java bridge. Java int, long and boolean stay distinct kinds; a Java null and
// the result of a void method are both the empty alternative.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace stavo {

class JavaInstance;

using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, std::shared_ptr<JavaInstance>>;
using JavaArgs = std::vector<JavaValue>;

// For scripted methods: the argument at `index` as the given kind, AndroidJavaException otherwise.
template <class T>
const T& JavaArg(const JavaArgs& args, std::size_t index);

// "int", "long", "java.lang.String", "null", … for error texts.
std::string JavaKindName(const JavaValue& value);

}  // namespace stavo

#include "Engine/Java/JavaValue.inl"
