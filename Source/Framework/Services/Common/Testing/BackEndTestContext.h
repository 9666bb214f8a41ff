#pragma once
// The settings the identity chain's clients read, with every back end at a test's local server: the
// app id "plovix" and the parent company's app id "qapp".

#include <string>

#include "Base/Object.h"
#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Services::Common::Testing {

inline void PutBackEndTestContext(const std::string& baseUrl) {
  auto& context = Core::Context::GetInstance();
  context.CreateContext("ctx/common");
  context.PutData("ctx/common", "appid", sys::Object(std::string("plovix")));
  context.CreateContext("ctx/pavix");
  context.PutData("ctx/pavix", "QalviAppId", sys::Object(std::string("qapp")));
  context.PutData("ctx/pavix", "TApiBaseUrl", sys::Object(baseUrl));
  context.PutData("ctx/pavix", "QApiBaseUrl", sys::Object(baseUrl));
}

}  // namespace TovelGames::Framework::Services::Common::Testing
