// The Java classes push notifications reach: the Firebase instance-id service with its token.

#include <memory>
#include <string>
#include <utility>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

constexpr const char* kFirebaseInstanceIdClass = "com.google.firebase.iid.FirebaseInstanceId";

}  // namespace

// The script is copied into the class and again into each instance, so an instance handed out
// earlier keeps its answers after the class is replaced.
void InstallFirebaseInstanceId(JavaRegistry& registry, FirebaseInstanceIdScript script) {
  using Answer = FirebaseInstanceIdScript::Answer;
  registry.Define(kFirebaseInstanceIdClass)->Statics().SetMethod("getInstance", [script](const JavaArgs&) {
    // Raised by getInstance itself, so the caller gets no object to ask for a token.
    if (script.answer == Answer::InstanceFailure) {
      throw AndroidJavaException("java.lang.IllegalStateException: Default FirebaseApp is not initialized");
    }
    auto instanceId = MakeJavaInstance(kFirebaseInstanceIdClass);
    instanceId->Members().SetMethod("getToken", [script](const JavaArgs&) {
      switch (script.answer) {
        case Answer::NullToken:
          return JavaValue();
        case Answer::TokenFailure:
          throw AndroidJavaException("java.io.IOException: SERVICE_NOT_AVAILABLE");
        // Only Answer::Token arrives here, since InstanceFailure has already thrown in
        // getInstance.
        default:
          return JavaValue(script.token);
      }
    });
    return JavaValue(instanceId);
  });
}

void InstallPushJavaClasses(JavaRegistry& registry) { InstallFirebaseInstanceId(registry); }

}  // namespace stavo
