// The compliance UI template is loadable by name and holds what the dialogs and the platform layer
// expect of it.

#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"

#include <gtest/gtest.h>

#include "Engine/Host/LoadHooks.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

class ComplianceTemplateTest : public stavo::testing::EngineTest {};

TEST_F(ComplianceTemplateTest, TheTemplateBindsEveryScreenUnderItsOwnSwitchedOffCanvas) {
  // Test engines run no load hooks: run the one that registers the template as a program's engine would.
  stavo::TemplateResources::Remove(ComplianceTemplate::Name);
  for (const stavo::LoadHook& hook : stavo::RegisteredLoadHooks()) {
    if (hook.name == "ComplianceTemplate.Register" && hook.kind == stavo::LoadHookKind::AfterAssembliesLoaded) hook.run();
  }
  const std::optional<stavo::Prefab> prefab = stavo::TemplateResources::Load(ComplianceTemplate::Name);
  ASSERT_TRUE(prefab.has_value());
  const stavo::Ref<stavo::SceneObject> top = prefab->Instantiate(GetEngine().GetWorld(), {}, {});
  const auto root = top->GetComponent<DialogRootViewController>();
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->MainCanvas()->GetComponentInChildren<stavo::CanvasScaler>(true));
  EXPECT_EQ(root->CanvasSortingOrder(), DialogRootViewController::DefaultCanvasSortingOrder);
  EXPECT_FALSE(root->IsPrototype());
  EXPECT_EQ(root->Logo()->name, "ComplianceLogo");
  for (int index = 0; index < DialogViewSlotCount; ++index) {
    SCOPED_TRACE(index);
    stavo::SceneObject* view = root->ViewObject(static_cast<DialogViewSlot>(index));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ActiveSelf());
    stavo::SceneObject& canvas = view->GetTransform().Parent()->GetSceneObject();
    EXPECT_TRUE(canvas.GetComponent<stavo::Canvas>());
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_EQ(&canvas.GetTransform().Parent()->GetSceneObject(), top.Get());
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
