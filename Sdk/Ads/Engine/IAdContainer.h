#pragma once
// A full-screen container on the platform in which a creative is shown. Closing asks the platform to
// take the container down; its messages stop reaching the controller from then on, and closing again
// asks again. Main thread. Whoever creates a container keeps it alive until it closes it: the
// platform's messages find it only while someone does.

namespace Qalvi::QADE {

class IAdContainer {
 public:
  virtual ~IAdContainer() = default;

  virtual void CloseAd() = 0;
};

}  // namespace Qalvi::QADE
