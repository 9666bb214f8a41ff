#pragma once
// A headless host fixture in a fresh folder and a component that writes its callbacks into a journal.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/EngineConfig.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"

namespace stavo::testing {

// The callbacks seen, as "<name>.<Callback>".
using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const std::string& callback) { journal_.push_back(name_ + "." + callback); }

  Journal& journal_;
  std::string name_;
};

// A headless host in a fresh folder; StartHost may be called again with another config.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { StartHost(TestConfig(folder_.Path())); }

  void StartHost(EngineConfig config) {
    host_.reset();
    host_ = std::make_unique<HeadlessHost>(std::move(config));
  }
  EngineConfig Config() const { return TestConfig(folder_.Path()); }

  HeadlessHost& Host() { return *host_; }
  Engine& GetEngine() { return host_->GetEngine(); }
  SceneObject& NewObject(const std::string& name) { return *GetEngine().CreateObject(name); }
  // Only the entries that contain `part`, in order.
  static Journal Only(const Journal& journal, const std::string& part);

  TemporaryFolder folder_;
  Journal journal_;
  std::unique_ptr<HeadlessHost> host_;
};

}  // namespace stavo::testing
