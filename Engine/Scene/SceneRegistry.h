#pragma once
// Scenes by name: each scene is the code that creates its objects.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace stavo {

class Engine;

using SceneBuilder = std::function<void(Engine& engine)>;

class SceneRegistry {
 public:
  // Throws sys::ArgumentException when the name is taken or the builder is empty.
  void Register(std::string name, SceneBuilder builder);
  // nullptr for an unknown name.
  const SceneBuilder* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

 private:
  std::map<std::string, SceneBuilder, std::less<>> builders_;
};

}  // namespace stavo
