#include "Engine/Java/Catalogue/AdvertisingIdFetcherStandIn.h"

#include <utility>

#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {

AdvertisingIdFetcherStandIn::~AdvertisingIdFetcherStandIn() { WaitForAnswers(); }

std::shared_ptr<AdvertisingIdFetcherStandIn> AdvertisingIdFetcherStandIn::Install(JavaRegistry& registry,
                                                                                  AdvertisingIdScript script) {
  auto standIn = std::make_shared<AdvertisingIdFetcherStandIn>(std::move(script));
  // The class and its objects keep the stand-in; the answer threads never do, so that it is never let go
  // (and joined) on one of them.
  registry.Define(kAdvertisingIdFetcherClass)->SetConstructor([standIn](const JavaArgs&) {
    auto fetcher = MakeJavaInstance(kAdvertisingIdFetcherClass);
    fetcher->Members().SetMethod("requestAdvertisingId", [standIn](const JavaArgs& args) {
      standIn->Request(JavaArg<std::shared_ptr<JavaInstance>>(args, 0));
      return JavaValue();
    });
    return fetcher;
  });
  return standIn;
}

void AdvertisingIdFetcherStandIn::Request(const std::shared_ptr<JavaInstance>& callback) {
  std::lock_guard lock(mutex_);
  ++requests_;
  if (script_.failure) throw AndroidJavaException(*script_.failure);
  answers_.emplace_back([callback, id = script_.advertisingId, limited = script_.limitAdTracking] {
    try {
      callback->Members().Invoke("onResult", {JavaValue(id), JavaValue(limited)});
    } catch (const AndroidJavaException&) {
      // A Java callback that throws ends its own thread only, as on the platform's binder thread.
    }
  });
}

void AdvertisingIdFetcherStandIn::WaitForAnswers() {
  std::vector<std::thread> answers;
  {
    std::lock_guard lock(mutex_);
    answers.swap(answers_);
  }
  for (auto& answer : answers) answer.join();
}

int AdvertisingIdFetcherStandIn::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace stavo
