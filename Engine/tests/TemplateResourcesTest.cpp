// Templates found by name: the latest registration of a name is handed out until it is removed.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/World.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

class TemplateResourcesTest : public EngineTest {};

TEST_F(TemplateResourcesTest, HandsOutTheLatestTemplateOfANameUntilItIsRemoved) {
  std::string built;
  // Both builders write to the local variable by reference, so they must not run after this test
  // has ended.
  TemplateResources::Register(Prefab("Dialogs", [&built](SceneObject&) { built = "first"; }));
  TemplateResources::Register(Prefab("Dialogs", [&built](SceneObject&) { built = "second"; }));

  const std::optional<Prefab> found = TemplateResources::Load("Dialogs");
  ASSERT_TRUE(found);
  // The builder runs here, so "second" tells which registration was found.
  found->Instantiate(GetEngine().GetWorld(), {}, {});
  EXPECT_EQ(built, "second");
  // Names are case-sensitive.
  EXPECT_FALSE(TemplateResources::Load("dialogs"));

  EXPECT_TRUE(TemplateResources::Remove("Dialogs"));
  // Removing the name does not bring the first registration back, and a second removal reports
  // that nothing was there.
  EXPECT_FALSE(TemplateResources::Load("Dialogs"));
  EXPECT_FALSE(TemplateResources::Remove("Dialogs"));
}

}  // namespace
}  // namespace stavo::testing
