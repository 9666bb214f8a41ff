#include "Engine/Java/AndroidJavaProxy.h"

#include <utility>

#include "Engine/Java/JavaInstance.h"

namespace stavo {

AndroidJavaProxy::AndroidJavaProxy(std::string javaInterface, std::vector<std::string> methods)
    : javaInterface_(std::move(javaInterface)), methods_(std::move(methods)) {}

JavaValue ToJavaArg(const std::shared_ptr<AndroidJavaProxy>& proxy) {
  if (!proxy) return std::monostate{};
  auto instance = MakeJavaInstance(proxy->JavaInterface());
  for (const auto& method : proxy->Methods()) {
    instance->Members().SetMethod(method,
                                  [proxy, method](const JavaArgs& args) { return proxy->Invoke(method, args); });
  }
  return instance;
}

}  // namespace stavo
