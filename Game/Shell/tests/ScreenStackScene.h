#pragma once
// A headless scene with a screen stack under the object "Menus": screens that write their notifications
// into a journal and whose presentation ends when the test says so (or at once).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell::MenuSystem::Testing {

using stavo::testing::Journal;

// Notes "<name>.<Notification>" after the base behaviour of each notification.
template <class Base>
class Journaled : public Base {
 public:
  template <class... Args>
  Journaled(Journal& journal, std::string name, Args&&... args)
      : Base(std::forward<Args>(args)...), journal_(journal), name_(std::move(name)) {}

  void OnMenuWillAppear() override {
    Base::OnMenuWillAppear();
    Note("WillAppear");
  }
  void OnMenuWillDisappear() override {
    Base::OnMenuWillDisappear();
    Note("WillDisappear");
  }
  void OnMenuDidAppear() override {
    Base::OnMenuDidAppear();
    Note("DidAppear");
  }
  void OnMenuDidDisappear() override {
    Base::OnMenuDidDisappear();
    Note("DidDisappear");
  }

 private:
  void Note(const char* what) { journal_.push_back(name_ + "." + what); }

  Journal& journal_;
  std::string name_;
};

// A screen whose presentation animation ends when Finish is called, or at once when `instant`.
class Screen : public Journaled<Menu> {
 public:
  Screen(Journal& journal, std::string name, MenuType type, bool isOverlay = false, bool instant = false)
      : Journaled(journal, std::move(name), type, isOverlay), instant_(instant) {}

  void Present(std::function<void()> onComplete) override {
    if (instant_) {
      onComplete();
    } else {
      pending_ = std::move(onComplete);
    }
  }
  bool IsPresenting() const { return static_cast<bool>(pending_); }
  void Finish() { std::exchange(pending_, {})(); }

 private:
  bool instant_;
  std::function<void()> pending_;
};

using JournaledPopup = Journaled<Popup>;

class ScreenStackScene : public stavo::testing::EngineTest {
 protected:
  ScreenStackScene() : menus_(NewObject("Menus")) {}

  // A screen under "Menus"; every screen but the root starts hidden, as in the scenes.
  template <class T, class... Args>
  stavo::Ref<T> AddScreen(const std::string& name, Args&&... args) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&menus_.GetTransform(), false);
    object.SetActive(false);
    return object.AddComponent<T>(journal_, name, std::forward<Args>(args)...);
  }

  // The manager over the screens added so far, started by the next frame.
  stavo::Ref<MenuManager> StartManager(stavo::Ref<Menu> root, stavo::Ref<IPurchaseInformationController> purchases = {}) {
    root->GetSceneObject().SetActive(true);
    manager_ = menus_.AddComponent<MenuManager>(MenuManager::Settings{std::move(root), std::move(purchases)});
    Host().Step();
    return manager_;
  }

  // The notifications of the next frames.
  Journal Frames(int count) {
    journal_.clear();
    Host().RunFrames(count);
    return journal_;
  }

  stavo::SceneObject& menus_;
  stavo::Ref<MenuManager> manager_;
};

}  // namespace Plovix::Shell::MenuSystem::Testing
