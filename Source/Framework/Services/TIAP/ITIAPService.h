#pragma once

#include <functional>
#include <optional>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/TIAP/ScreenData.h"

namespace TovelGames::Framework::Services::TIAP {

class ITIAPService : public virtual Core::IService {
 public:
  using OnComplete = std::function<void(const ScreenData&)>;
  using OnFail = std::function<void()>;

  // Exactly one callback runs, once, on the main thread, possibly before the call returns; none when
  // onComplete is absent on a path that would call it. TVException at once for a missing dependency.
  virtual void Screen(OnComplete onComplete, OnFail onFail) = 0;
  // The verdict, none where Screen would call onFail; faulted where Screen throws.
  virtual sys::Task<std::optional<ScreenData>> ScreenAsync() = 0;
  // Forgets the kept verdict.
  virtual void FlushPersistentData() = 0;
};

}  // namespace TovelGames::Framework::Services::TIAP
