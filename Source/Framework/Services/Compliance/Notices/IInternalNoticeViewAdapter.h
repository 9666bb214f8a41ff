#pragma once
// A notice controller that queues its own dialog: the notice adapter hands it the dialog queue before
// it shows the notice.

#include <memory>

namespace TovelGames::Framework::Services::Compliance {

class IDialogManager;

class IInternalNoticeViewAdapter {
 public:
  virtual ~IInternalNoticeViewAdapter() = default;
  // Kept weakly: the queue belongs to the compliance service.
  virtual void SetDialogManager(std::shared_ptr<IDialogManager> dialogManager) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
