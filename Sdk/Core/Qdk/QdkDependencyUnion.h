#pragma once
// A module's statement that when one module is registered another should (or, when required, must) be
// too. A module class declares its own statements by specialising QdkDependencyUnions for itself, so
// they are never inherited:
//
//   template <>
//   struct QdkDependencyUnions<MyModule> {
//     static std::vector<Qdk::DependencyUnionExpectedAttribute> Get() {
//       return {{"Vendor.Ads.AdsModule", "Vendor.Consent.ConsentModule"}};
//     }
//   };

#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Qdk/Qdk.h"

namespace Qalvi::Core::Util {

class Qdk::DependencyUnionExpectedAttribute {
 public:
  // Each full name splits at its last "." into package name and class name.
  DependencyUnionExpectedAttribute(std::string_view ifPresentDependencyClassFullName,
                                   std::string_view thenRequiredDependencyClassFullName, bool required = true);

  const std::string& IfPresentDependencyClassName() const { return ifPresentClass_; }
  const std::string& IfPresentPackageName() const { return ifPresentPackage_; }
  const std::string& ThenRequiredDependencyClassName() const { return thenRequiredClass_; }
  const std::string& ThenRequiredPackageName() const { return thenRequiredPackage_; }
  bool IsRequired() const { return required_; }

 private:
  std::string ifPresentClass_;
  std::string ifPresentPackage_;
  std::string thenRequiredClass_;
  std::string thenRequiredPackage_;
  bool required_;
};

template <class Module>
struct QdkDependencyUnions {
  static std::vector<Qdk::DependencyUnionExpectedAttribute> Get() { return {}; }
};

}  // namespace Qalvi::Core::Util
