// The Java classes push notifications reach: the Firebase instance-id service with its token, and
// java.lang.Class, through which native code names and casts Java objects.

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

constexpr const char* kFirebaseInstanceIdClass = "com.google.firebase.iid.FirebaseInstanceId";

// A Class object for a registered class: cast(object) answers the object when it is of that class.
std::shared_ptr<JavaInstance> MakeClassObject(std::string name) {
  auto classObject = MakeJavaInstance("java.lang.Class");
  classObject->Members().SetMethod("getName", [name](const JavaArgs&) { return JavaValue(name); });
  classObject->Members().SetMethod("cast", [name](const JavaArgs& args) {
    if (!args.empty() && std::holds_alternative<std::monostate>(args[0])) return JavaValue();
    const auto& object = JavaArg<std::shared_ptr<JavaInstance>>(args, 0);
    if (object->ClassName() != name) {
      throw AndroidJavaException("java.lang.ClassCastException: Cannot cast " + object->ClassName() + " to " + name);
    }
    return JavaValue(object);
  });
  return classObject;
}

}  // namespace

void InstallFirebaseInstanceId(JavaRegistry& registry, FirebaseInstanceIdScript script) {
  using Answer = FirebaseInstanceIdScript::Answer;
  registry.Define(kFirebaseInstanceIdClass)->Statics().SetMethod("getInstance", [script](const JavaArgs&) {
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
        default:
          return JavaValue(script.token);
      }
    });
    return JavaValue(instanceId);
  });
}

void InstallPushJavaClasses(JavaRegistry& registry) {
  InstallFirebaseInstanceId(registry);
  registry.Define("java.lang.Class")->Statics().SetMethod("forName", [&registry](const JavaArgs& args) {
    const auto& name = JavaArg<std::string>(args, 0);
    return JavaValue(MakeClassObject(registry.Find(name)->Name()));
  });
}

}  // namespace stavo
