/*
 * Connects the Java classes the engine calls with the scripts that answer. A registered method
 * leads to HandleStatic or HandleInstance, which record the call, raise an exception if one was
 * asked for, and then run the script stored under the method's name or give an empty answer.
 * Constructing a configuration object goes through Construct, which attaches its methods. Scripts
 * come back into this class to make objects, keep state on them and post messages to the engine.
 */
#include "Engine/AdSdk/NativeAdSdkStandIn.h"

#include "Engine/AdSdk/NativeAdSdkScripts.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

// Methods without a script answer by their declared result, so a caller expecting a bool or an int
// gets that type and not an empty value.
JavaValue EmptyAnswer(JavaResultKind kind) {
  switch (kind) {
    case JavaResultKind::Boolean:
      return false;
    case JavaResultKind::Int:
      return std::int32_t{0};
    case JavaResultKind::Void:
    case JavaResultKind::Text:
    case JavaResultKind::Object:
      break;
  }
  return std::monostate{};
}

// The SDK's objects may outlive its registration; calling one then is a Java error, not a crash.
std::shared_ptr<NativeAdSdkStandIn> Alive(const std::weak_ptr<NativeAdSdkStandIn>& sdk) {
  const auto alive = sdk.lock();
  if (!alive) throw AndroidJavaException("java.lang.IllegalStateException: the ad SDK is no longer installed");
  return alive;
}

// The result can point to a null shared pointer, so callers test both the pointer and what it
// holds.
const std::shared_ptr<JavaInstance>* AsObject(const JavaValue& value) {
  return std::get_if<std::shared_ptr<JavaInstance>>(&value);
}

}  // namespace

NativeAdSdkStandIn::NativeAdSdkStandIn(Settings settings) : settings_(settings) {}

std::shared_ptr<NativeAdSdkStandIn> NativeAdSdkStandIn::Install(JavaRegistry& registry, Settings settings) {
  // The constructor is private, so std::make_shared cannot reach it. The object must be owned by a
  // shared pointer before scripts run, because MakeObject and Play rely on weak_from_this.
  std::shared_ptr<NativeAdSdkStandIn> sdk(new NativeAdSdkStandIn(settings));
  InstallNativeAdSdkScripts(*sdk);
  sdk->RegisterClasses(registry, sdk);
  return sdk;
}

void NativeAdSdkStandIn::RegisterClasses(JavaRegistry& registry, const std::shared_ptr<NativeAdSdkStandIn>& self) {
  auto helper = registry.Define(native_ad_sdk::kHelperClass);
  for (const auto& shape : native_ad_sdk::HelperStaticMethods()) {
    // The lambda refers to the shape without copying it, so the method table has to live as long
    // as the registered class.
    helper->Statics().SetMethod(std::string(shape.name),
                                [self, &shape](const JavaArgs& args) { return self->HandleStatic(shape, args); });
  }
  // This method has no entry in the script table, so it repeats the record and exception steps
  // itself, and OnCall does not change its answer.
  registry.Define(native_ad_sdk::kAuthorizationClass)
      ->Statics()
      .SetMethod("getSharedInstance", [self](const JavaArgs& args) -> JavaValue {
        self->Record(NativeAdSdkCall::Kind::Static, native_ad_sdk::kAuthorizationClass, "getSharedInstance", args);
        self->ThrowIfAsked("getSharedInstance");
        return self->MakeObject(std::string(native_ad_sdk::kAuthorizationClass));
      });
  for (const auto& config : native_ad_sdk::ConfigClasses()) {
    registry.Define(config.className)->SetConstructor([self, name = config.className](const JavaArgs& args) {
      return self->Construct(name, args);
    });
  }
}

JavaValue NativeAdSdkStandIn::HandleStatic(const JavaMethodShape& shape, const JavaArgs& args) {
  // Recording comes first, so a call that then raises an exception still appears in the log.
  Record(NativeAdSdkCall::Kind::Static, native_ad_sdk::kHelperClass, shape.name, args);
  ThrowIfAsked(shape.name);
  const auto script = scripts_.find(shape.name);
  if (script == scripts_.end()) return EmptyAnswer(shape.result);
  const Script run = script->second;  // a script may replace itself
  // The script gets a reference into the call log, valid until another call is recorded or the log
  // is cleared.
  return run(*this, calls_.back());
}

JavaValue NativeAdSdkStandIn::HandleInstance(JavaInstance& target, std::string_view className,
                                             const JavaMethodShape& shape, const JavaArgs& args) {
  Record(NativeAdSdkCall::Kind::Instance, className, shape.name, args, &target);
  ThrowIfAsked(shape.name);
  const auto script = instanceScripts_.find(shape.name);
  if (script == instanceScripts_.end()) return EmptyAnswer(shape.result);
  const InstanceScript run = script->second;
  return run(target, calls_.back());
}

std::shared_ptr<JavaInstance> NativeAdSdkStandIn::Construct(std::string_view className, const JavaArgs& args) {
  // Checked before anything else, so a construction that throws uses no hash code and leaves no
  // entry in the log, unlike a method call that throws.
  ThrowIfAsked(className);
  auto object = MakeObject(std::string(className));
  Record(NativeAdSdkCall::Kind::Construction, className, {}, args);
  for (const auto& config : native_ad_sdk::ConfigClasses()) {
    if (config.className != className) continue;
    for (const auto& shape : config.methods) {
      object->Members().SetMethod(
          std::string(shape.name),
          [sdk = weak_from_this(), target = object.get(), className, &shape](const JavaArgs& callArgs) {
            return Alive(sdk)->HandleInstance(*target, className, shape, callArgs);
          });
    }
  }
  return object;
}

// The hash codes the record shows are the stand-in's own reads: they raise no exception asked for.
void NativeAdSdkStandIn::Record(NativeAdSdkCall::Kind kind, std::string_view className, std::string_view method,
                                const JavaArgs& args, const JavaInstance* target) {
  recording_ = true;
  const std::int32_t targetHash = target != nullptr ? target->HashCode() : 0;
  calls_.push_back(MakeNativeAdSdkCall(kind, std::string(className), std::string(method), args, targetHash));
  recording_ = false;
}

// Texts queue up per name and each is used once, oldest first: with two queued for "start", the
// first two calls throw and the third runs normally.
void NativeAdSdkStandIn::ThrowIfAsked(std::string_view name) {
  const auto asked = exceptions_.find(name);
  if (asked == exceptions_.end() || asked->second.empty()) return;
  auto text = std::move(asked->second.front());
  asked->second.erase(asked->second.begin());
  throw AndroidJavaException(text);
}

std::vector<std::string> NativeAdSdkStandIn::CallTexts() const {
  std::vector<std::string> texts;
  texts.reserve(calls_.size());
  for (const auto& call : calls_) texts.push_back(call.text);
  return texts;
}

std::vector<NativeAdSdkCall> NativeAdSdkStandIn::CallsOf(std::string_view method) const {
  std::vector<NativeAdSdkCall> found;
  for (const auto& call : calls_) {
    // Constructions are logged with an empty method name and are left out by kind. The matches are
    // copies, so they stay valid after ClearCalls.
    if (call.kind != NativeAdSdkCall::Kind::Construction && call.method == method) found.push_back(call);
  }
  return found;
}

void NativeAdSdkStandIn::OnCall(std::string method, Script script) { scripts_[std::move(method)] = std::move(script); }

void NativeAdSdkStandIn::OnInstanceCall(std::string method, InstanceScript script) {
  instanceScripts_[std::move(method)] = std::move(script);
}

void NativeAdSdkStandIn::Answer(std::string method, JavaValue result) {
  // Each call returns a copy of the value; if it holds an object, all callers share that same
  // instance.
  OnCall(std::move(method), [result = std::move(result)](NativeAdSdkStandIn&, const NativeAdSdkCall&) { return result; });
}

void NativeAdSdkStandIn::ThrowOnNextCall(std::string method, std::string javaExceptionText) {
  exceptions_[std::move(method)].push_back(std::move(javaExceptionText));
}

void NativeAdSdkStandIn::SetAuthSession(std::optional<std::string> token, std::string error) {
  authToken_ = std::move(token);
  authError_ = std::move(error);
}

void NativeAdSdkStandIn::Post(std::string method, std::string text, double delaySeconds) {
  // Dropping the message does not undo what the script has changed: a load is still marked as
  // loaded. Messages queued before the switch was set are not withdrawn.
  if (neverAnswers_ || !Engine::Exists()) return;
  Engine::Current().GetNativeMessages().Post(std::string(native_ad_sdk::kReceiverObjectName), std::move(method),
                                             std::move(text), delaySeconds);
}

std::shared_ptr<JavaInstance> NativeAdSdkStandIn::MakeObject(std::string className) {
  // An override does not advance the counter: with 3 as the next code and an override of 1, this
  // object gets 1 and the following one 3.
  const std::int32_t hash = nextHashOverride_ ? *nextHashOverride_ : nextHash_++;
  nextHashOverride_.reset();
  auto object = MakeJavaInstance(std::move(className));
  object->Members().SetMethod("hashCode", [sdk = weak_from_this(), hash](const JavaArgs&) -> JavaValue {
    if (const auto alive = sdk.lock(); alive && !alive->recording_) alive->ThrowIfAsked("hashCode");
    return hash;
  });
  return object;
}

std::string NativeAdSdkStandIn::NextImpressionId() { return "imp-" + std::to_string(++impressions_); }

std::string NativeAdSdkStandIn::AdField(const JavaValue& ad, std::string_view field) {
  const auto* object = AsObject(ad);
  if (object == nullptr || !*object) return {};
  try {
    // Read raises for a field that was never set. That, a value that is not text and a value that
    // is no object all end as an empty text.
    const auto value = (*object)->Members().Read(field);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
  } catch (const AndroidJavaException&) {
  }
  return {};
}

// Writes into the shared instance, so each copy of the ad value sees the change, even though it is
// passed as const. A value without an object is ignored.
void NativeAdSdkStandIn::SetAdField(const JavaValue& ad, std::string_view field, std::string value) {
  if (const auto* object = AsObject(ad); object != nullptr && *object) {
    (*object)->Members().SetField(std::string(field), std::move(value));
  }
}

std::int32_t NativeAdSdkStandIn::HashOf(const JavaValue& object) {
  const auto* held = AsObject(object);
  // 0 stands for no object; the counter starts at 1, so only an override can give an object that
  // code.
  return held != nullptr && *held ? (*held)->HashCode() : 0;
}

}  // namespace stavo
