#pragma once
// The queue that shows the compliance dialogs one at a time. Main thread.

#include <string>
#include <vector>

namespace TovelGames::Framework::Services::Compliance {

class IDialogBase;

class IDialogManager {
 public:
  virtual ~IDialogManager() = default;

  // The dialog on screen, or none.
  virtual IDialogBase* Current() const = 0;
  // Loads the root view once; sys::InvalidOperationException when it cannot be loaded.
  virtual void Initialize() = 0;
  // Destroys the root view with everything in it; the queue and the current dialog stay.
  virtual void Destroy() = 0;
  // Closes the current dialog at once; nothing without one.
  virtual void Dismiss() = 0;
  // Empties the queue; the current dialog stays.
  virtual void ClearQueue() = 0;
  // The next close does not open the next dialog.
  virtual void HoldQueue() = 0;
  // The queued dialogs' class names, head first, without the current dialog.
  virtual std::vector<std::string> GetQueuedDialogNames() const = 0;
  // Ignored while no root view is loaded.
  virtual void SetIsPrototype(bool value) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
