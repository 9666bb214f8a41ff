#include "Source/Framework/Services/Analytics/SystemInfo/AppSystemInfo.h"

#include <mutex>
#include <utility>

#include "Source/Framework/Services/Analytics/SystemInfo/StavoSystemInfo.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

struct Holder {
  std::mutex lock;
  std::shared_ptr<const ISystemInfo> current = std::make_shared<StavoSystemInfo>();
};

Holder& holder() {
  static Holder instance;
  return instance;
}

}  // namespace

std::shared_ptr<const ISystemInfo> AppSystemInfo::Current() {
  Holder& h = holder();
  const std::lock_guard guard(h.lock);
  return h.current;
}

void AppSystemInfo::SetCurrent(std::shared_ptr<const ISystemInfo> systemInfo) {
  if (!systemInfo) systemInfo = std::make_shared<StavoSystemInfo>();
  Holder& h = holder();
  const std::lock_guard guard(h.lock);
  h.current = std::move(systemInfo);
}

}  // namespace TovelGames::Framework::Services::Analytics
