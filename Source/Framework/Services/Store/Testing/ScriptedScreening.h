/*
 * Answers a Screen call by a switch on the current answer and calls back before Screen returns,
 * except for Hold, which stores the completion callback for the test to call later. The answer has
 * to be set before the purchase that is to meet it.
 */
#pragma once
// A purchase screening that answers as a test tells it: allowed, blocked, failed, or held until the
// test answers.

#include <optional>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/TIAP/ITIAPService.h"

namespace TovelGames::Framework::Services::Store::Testing {

class ScriptedScreening : public Core::AbstractService, public TIAP::ITIAPService {
 public:
  enum class Answer { Allow, Block, Fail, Hold };
  void Screen(OnComplete onComplete, OnFail onFail) override {
    // Counted before the answer is given, so a callback that reads the counter already sees its
    // own request.
    ++requests;
    switch (answer) {
      case Answer::Allow: onComplete(TIAP::ScreenData(true, TIAP::BlockingFeatures::Allowed)); break;
      // The first argument is true for a block as well; only the second tells it from an
      // allowance.
      case Answer::Block: onComplete(TIAP::ScreenData(true, TIAP::BlockingFeatures::IAP)); break;
      case Answer::Fail: onFail(); break;
      // Only the completion is kept, and a later held request replaces it. The failure callback is
      // not stored, so a held request can be completed but not failed.
      case Answer::Hold: held = std::move(onComplete); break;
    }
  }
  // Completes at once with an empty optional, whatever answer is set, and does not count as a
  // request.
  sys::Task<std::optional<TIAP::ScreenData>> ScreenAsync() override {
    return sys::Task<>::FromResult(std::optional<TIAP::ScreenData>());
  }
  void FlushPersistentData() override {}

  Answer answer = Answer::Allow;
  OnComplete held;
  int requests = 0;
};

}  // namespace TovelGames::Framework::Services::Store::Testing
