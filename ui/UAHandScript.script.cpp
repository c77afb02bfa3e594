// UAHandScript as scripts see it.
#include "ui/UAHandScript.h"

#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "script/interpreter/TypeBuilder.h"

// Registers the finger under the script name UI.UAHandScript, with its references, its tuning
// constants and Init. Fade and the stored resting position are not registered, so a script
// prepares the finger through Init and leaves the fading to Update.
ZIBSCRIPT_REGISTER(UAHandScript) {
  using UI::UAHandScript;
  ZibScript::TypeBuilder<UAHandScript>("UI.UAHandScript")
      .Base<engine::Component>()
      .Field("UAHandRoot", &UAHandScript::UAHandRoot)
      .Constant("FADE_IN", UAHandScript::FADE_IN)
      .Constant("FADE_OUT", UAHandScript::FADE_OUT)
      .Constant("SHADOW_FADE_OUT", UAHandScript::SHADOW_FADE_OUT)
      .Constant("SHADOW_ALPHA", UAHandScript::SHADOW_ALPHA)
      .Constant("PRESS_LIFT", UAHandScript::PRESS_LIFT)
      .Field("UAHand", &UAHandScript::UAHand)
      .Field("UAHandShadow", &UAHandScript::UAHandShadow)
      .Field("Canvas", &UAHandScript::Canvas)
      .Method("Init", &UAHandScript::Init);
}
