#pragma once
// A headless engine in a fresh folder for the tests of the framework's runtime, and a component that
// notes its updates.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Testing/EngineTest.h"

namespace TovelGames::Framework::Core::Testing {

class RuntimeHostTest : public stavo::testing::EngineTest {
 protected:
  // Top-level objects with this name.
  std::size_t CountObjects(std::string_view name) {
    std::size_t count = 0;
    for (const auto& object : GetEngine().GetWorld().RootObjects()) count += object->Name() == name ? 1 : 0;
    return count;
  }
};

// Notes "<name>" in a list on every update.
class UpdateNoter : public stavo::Component {
 public:
  UpdateNoter(std::vector<std::string>& notes, std::string name) : notes_(notes), name_(std::move(name)) {}

 protected:
  void Update() override { notes_.push_back(name_); }

 private:
  std::vector<std::string>& notes_;
  std::string name_;
};

}  // namespace TovelGames::Framework::Core::Testing
