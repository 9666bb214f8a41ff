#pragma once
// The marks a request class puts on its properties: a URL placeholder, a query parameter or a header.
// Each constructor refuses an empty name with sys::ArgumentNullException for "name".

#include <string>
#include <utility>

namespace TovelGames::Framework::Core::Network {

class URBaseUrlParameterAttribute {
 public:
  const std::string& Name() const { return name_; }
  // Also send the value as a header of that name.
  bool IncludeInHeaders() const { return includeInHeaders_; }

 protected:
  URBaseUrlParameterAttribute(std::string name, bool includeInHeaders);

 private:
  std::string name_;
  bool includeInHeaders_;
};

// The value replaces every "${name}" in the URL.
class URIncompleteUrlParameterAttribute : public URBaseUrlParameterAttribute {
 public:
  explicit URIncompleteUrlParameterAttribute(std::string name, bool includeInHeaders = false)
      : URBaseUrlParameterAttribute(std::move(name), includeInHeaders) {}
};

// The value is added to the query under that name.
class URUrlQueryParameterAttribute : public URBaseUrlParameterAttribute {
 public:
  explicit URUrlQueryParameterAttribute(std::string name, bool includeInHeaders = false)
      : URBaseUrlParameterAttribute(std::move(name), includeInHeaders) {}
};

// The value is sent as a header of that name.
class URHeaderParameterAttribute {
 public:
  explicit URHeaderParameterAttribute(std::string name);
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace TovelGames::Framework::Core::Network
