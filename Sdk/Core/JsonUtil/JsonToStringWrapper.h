#pragma once
// A map whose indented JSON text is made only when the text is asked for (for log lines that may never
// be written).

#include <string>
#include <utility>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::Core::JsonUtil {

class JsonToStringWrapper {
 public:
  explicit JsonToStringWrapper(Util::LooseMapPtr json) : json(std::move(json)) {}

  std::string ToString() const;

 private:
  Util::LooseMapPtr json;
};

}  // namespace Qalvi::Core::JsonUtil
