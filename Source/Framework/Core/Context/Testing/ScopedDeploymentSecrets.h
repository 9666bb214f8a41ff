#pragma once
// Test support: deployment secrets in the "ctx/deployment" context for as long as the object lives, as
// the game's context initialiser writes the deployed ones at start-up. Tests give values of their own.

#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Core/Context/DeploymentSecrets.h"

namespace TovelGames::Framework::Core::Testing {

class ScopedDeploymentSecrets {
 public:
  using Secrets = std::vector<std::pair<std::string, std::string>>;

  explicit ScopedDeploymentSecrets(Secrets secrets) : secrets_(std::move(secrets)) {
    ContextDataBuilder context = ContextBuilder::Create().BeginContext(DeploymentSecrets::ContextName);
    for (const auto& [name, value] : secrets_) context.PutData(name, sys::Object(value), true);
  }
  ScopedDeploymentSecrets(const ScopedDeploymentSecrets&) = delete;
  ScopedDeploymentSecrets& operator=(const ScopedDeploymentSecrets&) = delete;
  ~ScopedDeploymentSecrets() {
    ContextDataBuilder context = ContextBuilder::Create().BeginContext(DeploymentSecrets::ContextName);
    for (const auto& [name, value] : secrets_) context.RemoveData(name);
  }

 private:
  Secrets secrets_;
};

}  // namespace TovelGames::Framework::Core::Testing
