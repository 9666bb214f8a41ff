#include "Engine/Java/JavaInstance.h"

#include <cstdio>
#include <functional>

#include "Engine/Java/JavaConversions.h"

namespace stavo {

JavaInstance::JavaInstance(std::string className) : className_(std::move(className)) {}

std::int32_t JavaInstance::HashCode() const {
  if (members_.HasMethod("hashCode")) return JavaResult<std::int32_t>::From(members_.Invoke("hashCode", {}));
  return static_cast<std::int32_t>(std::hash<const void*>{}(this));
}

std::string JavaInstance::ToString() const {
  if (members_.HasMethod("toString")) return JavaResult<std::string>::From(members_.Invoke("toString", {}));
  char hex[9];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(HashCode()));
  return className_ + "@" + hex;
}

std::shared_ptr<JavaInstance> MakeJavaInstance(std::string className) {
  return std::make_shared<JavaInstance>(std::move(className));
}

}  // namespace stavo
