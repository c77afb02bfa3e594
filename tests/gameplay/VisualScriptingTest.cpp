// Scripts reach the piece visuals, their faces and springs through the type registry.

#include <gtest/gtest.h>

#include <string>

#include "engine/draw/Renderer.h"
#include "gameplay/PimboFace.h"
#include "gameplay/SpriteVisual.h"
#include "gameplay/SpriteVisualBuilder.h"
#include "script/interpreter/Marshal.h"
#include "tests/support/ScriptReach.h"
#include "VisualTestSupport.h"

namespace {

using ZibScript::Args;
using ZibScript::FromValue;
using ZibScript::ToValue;
using ZibScript::Type;
using ZibScript::Value;

using scriptreach::Call;
using scriptreach::Find;

using VisualScriptingTest = VisualTest;

// Runs on the VisualTest fixture, which supplies the board, the game manager and the parent
// transform handed to New below.
TEST_F(VisualScriptingTest, VisualsFacesAndSpringsAreReachable) {
  for (const char* name : {"ItemVisual", "SpriteVisual", "PimboFace", "SpringFloat", "SpriteVisualBuilder"}) {
    const Type* type = ZibScript::Registry::Instance().FindType(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->IsRegistered()) << name;
  }
  const Type* builder = Find("SpriteVisualBuilder");
  const Type* itemVisual = Find("ItemVisual");
  const Type* spriteVisual = Find("SpriteVisual");
  // The third argument of Call is the object to call on: empty here and for New, the visual itself
  // for SetOrder.
  Value made = Call(builder, "BuildForItem", Value(), {ZibScript::Registry::EnumFromInteger(Find("Grid.Level.Cell.TileItem"), 2)});
  Value visual = Call(itemVisual, "New", Value(), {made, ToValue(parent)});
  // New is looked up on ItemVisual, yet the value must unwrap to a SpriteVisual. From here on,
  // changes made through script values are checked on this native pointer.
  auto* native = FromValue<SpriteVisual*>(visual);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->gameObject()->name, "Green_NewInstance");

  Call(itemVisual, "SetOrder", visual, {ToValue(true)});
  EXPECT_EQ(native->renderer()->sortingLayerName, "FrontItems");
  spriteVisual->GetField("DestroyDelay")->SetValue(visual, ToValue(0.5f));
  EXPECT_EQ(native->DestroyDelay, 0.5f);
  // Read after DestroyDelay was set to 0.5 through the script field; the property must then give
  // 0.25.
  EXPECT_FLOAT_EQ(FromValue<float>(itemVisual->GetProperty("DisappearTiming")->GetValue(visual)), 0.25f);

  // The face's springs are changed in place.
  Value face = spriteVisual->GetProperty("pimboFace")->GetValue(visual);
  const Type* faceType = Find("PimboFace");
  // This value has to refer to the face's own spring. With a detached copy, the SetValue below
  // would change the copy and the native stifness would stay as it was.
  Value spring = faceType->GetField("BendSpring")->GetValue(face);
  Find("SpringFloat")->GetField("stifness")->SetValue(spring, ToValue(3.f));
  EXPECT_FLOAT_EQ(native->pimboFace()->BendSpring.stifness, 3.f);
}

}  // namespace
