#pragma once
// A case to use for an attribute word; a record that packages' tools may carry.

#include <cstdint>

#include "Sdk/Localization/Attributes/LocaleEnums.h"

namespace Qalvi::Content::QLocalization {

class LocCaseReplacementEntry {
 public:
  LocCaseReplacementEntry(std::int32_t attributes, QLocalization::Case replacementCase)
      : attributes_(attributes), case_(replacementCase) {}

  std::int32_t Attributes() const { return attributes_; }
  QLocalization::Case Case() const { return case_; }

 private:
  std::int32_t attributes_;
  QLocalization::Case case_;
};

}  // namespace Qalvi::Content::QLocalization
