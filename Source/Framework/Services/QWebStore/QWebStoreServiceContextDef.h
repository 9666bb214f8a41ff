#pragma once
// The web store client's settings in the context "ctx/qwebstoreservice", checked by the service
// container before the service wakes: the parent company's app id (a text, which may still be empty
// here: Start refuses that), the accepted link hosts (at least one) and the optional hold-back switch.

#include <functional>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Source/Framework/Core/Context/ISubContextDef.h"

namespace TovelGames::Framework::Services::QWebStore {

class QWebStoreServiceContextDef final : public Core::ISubContextDef {
 public:
  // A predicate on one stored value.
  using Validator = std::function<bool(const sys::Object&)>;

  void Init() override {}
  bool Validate(std::string& notValidatedReason) override;
};

}  // namespace TovelGames::Framework::Services::QWebStore
