/*
 * Forwards a named event with its attributes to the Java side as one static call.
 */
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

void NativeInterface::ReportEvent(const std::string& eventName, std::int64_t timestamp,
                                  const Core::Util::LooseMapPtr& attributes, bool shouldFlush) {
  // An event with a null or empty attribute map ends here, whatever its name or flush flag.
  if (!attributes || attributes->Empty()) return;
  CallStatic(ReportEvenMethod, eventName, timestamp, Core::JsonUtil::PlainJson::Serialize(attributes, false), shouldFlush);
}

}  // namespace Qalvi::QADE
