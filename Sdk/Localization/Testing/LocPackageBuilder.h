#pragma once
// Builds string packages for tests, fuzz seeds and benchmarks the way the offline tools do: the
// records first, then the texts through LocPackage::AddStringData, bundle by bundle in the order
// they were added. Absent and empty arrays stay apart, so tests can see what the layout makes of them.
//
//   LocPackageBuilder builder;
//   builder.Add("Main", "apple", {.text = "apple", .variations = std::vector<VariationSpec>{{{{plural}}, "apples"}}});
//   LocPackage package = builder.Build();

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Localization/Attributes/LocStringAttributes.h"
#include "Sdk/Localization/Package/LocPackage.h"

namespace Qalvi::Content::QLocalization::Testing {

struct VariationSpec {
  std::optional<std::vector<LocStringAttributes>> attributes = std::nullopt;
  // None: the variation reads the base text.
  std::optional<std::string> text = std::nullopt;
};

struct StringSpec {
  std::string text = {};
  LocStringAttributes attributes = {};
  std::optional<std::vector<LocStringAttributes>> replacementAttributes = std::nullopt;
  std::optional<std::vector<VariationSpec>> variations = std::nullopt;
  std::optional<sys::OrderedMap<std::string, std::int32_t>> namedParameters = std::nullopt;
};

class LocPackageBuilder {
 public:
  // A later string of the same bundle and key replaces the earlier one.
  LocPackageBuilder& Add(const std::string& bundleName, const std::string& key, StringSpec string);

  LocPackage Build() const;
  // The package in the binary layout.
  std::string Serialize() const;

 private:
  sys::OrderedMap<std::string, sys::OrderedMap<std::string, StringSpec>> bundles_;
};

}  // namespace Qalvi::Content::QLocalization::Testing
