#pragma once
// One property of a request class as the pipeline sees it: its current value and the marks the class
// declares on it. Request classes list theirs in URBaseRequest::MarkedProperties.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Object.h"
#include "Source/Framework/Core/Network/UnifiedRest/URParameterAttributes.h"

namespace TovelGames::Framework::Core::Network {

class URRequestProperty {
 public:
  // The value's own text form (numbers invariant, bools "True"/"False"); none stands for absent.
  explicit URRequestProperty(sys::Object value) : value_(std::move(value)) {}
  template <class T>
  explicit URRequestProperty(const std::optional<T>& value) : value_(value ? sys::Object(*value) : sys::Object()) {}

  URRequestProperty& Mark(URIncompleteUrlParameterAttribute attribute) {
    urlParameters_.push_back(std::move(attribute));
    return *this;
  }
  URRequestProperty& Mark(URUrlQueryParameterAttribute attribute) {
    queryParameters_.push_back(std::move(attribute));
    return *this;
  }
  URRequestProperty& Mark(URHeaderParameterAttribute attribute) {
    headerParameters_.push_back(std::move(attribute));
    return *this;
  }

  // None when the value is absent.
  std::optional<std::string> TextValue() const;

  const std::vector<URIncompleteUrlParameterAttribute>& UrlParameters() const { return urlParameters_; }
  const std::vector<URUrlQueryParameterAttribute>& QueryParameters() const { return queryParameters_; }
  const std::vector<URHeaderParameterAttribute>& HeaderParameters() const { return headerParameters_; }

 private:
  sys::Object value_;
  std::vector<URIncompleteUrlParameterAttribute> urlParameters_;
  std::vector<URUrlQueryParameterAttribute> queryParameters_;
  std::vector<URHeaderParameterAttribute> headerParameters_;
};

}  // namespace TovelGames::Framework::Core::Network
