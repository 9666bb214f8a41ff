/*
 * Keeps one process-wide record of whether the busy indicator shows and which component draws it;
 * Awake fills in the component, and Show and Hide switch its object and the flag together.
 */
#include "Game/Shell/Menus/LoadingCircle.h"

#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell::MenuSystem {
namespace {

struct Indicator {
  bool isVisible = false;
  stavo::Ref<LoadingCircle> instance;
};

// Created on first use, so it exists however early Show runs.
Indicator& State() {
  static Indicator state;
  return state;
}

}  // namespace

void LoadingCircle::Show() {
  if (LoadingCircle* circle = State().instance.Get()) circle->GetSceneObject().SetActive(true);
  State().isVisible = true;
}

void LoadingCircle::Hide() {
  if (LoadingCircle* circle = State().instance.Get()) circle->GetSceneObject().SetActive(false);
  State().isVisible = false;
}

bool LoadingCircle::isVisible() { return State().isVisible; }

void LoadingCircle::Awake() {
  State().instance = stavo::Ref<LoadingCircle>(*this);
  GetSceneObject().SetActive(false);
}

}  // namespace Plovix::Shell::MenuSystem
