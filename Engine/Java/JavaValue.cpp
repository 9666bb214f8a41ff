#include "Engine/Java/JavaValue.h"

#include "Engine/Java/JavaInstance.h"

namespace stavo {

std::string JavaKindName(const JavaValue& value) {
  struct Namer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool) const { return "boolean"; }
    std::string operator()(std::int32_t) const { return "int"; }
    std::string operator()(std::int64_t) const { return "long"; }
    std::string operator()(double) const { return "double"; }
    std::string operator()(const std::string&) const { return "java.lang.String"; }
    std::string operator()(const std::shared_ptr<JavaInstance>& object) const {
      return object ? object->ClassName() : "null";
    }
  };
  return std::visit(Namer{}, value);
}

}  // namespace stavo
