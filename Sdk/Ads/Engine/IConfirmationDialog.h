#pragma once
// A yes/no question to the player drawn by the platform, whose two buttons run the actions its maker
// gave. Show and Dismiss may repeat; a button pressed after Dismiss still runs its action. Main
// thread; button presses arrive as platform messages (frame phase 4).

namespace Qalvi::QADE {

class IConfirmationDialog {
 public:
  virtual ~IConfirmationDialog() = default;

  virtual void Show() = 0;
  virtual void Dismiss() = 0;
};

}  // namespace Qalvi::QADE
