// UIMarieLouise as scripts see it.
#include "ui/UIMarieLouise.h"

#include "engine/canvas/Image.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/UITutoSetter.h"

// Gives scripts the overlay's mat, its tap state and the calls to show, tap and close it. Show
// goes through an adapter because its C++ form takes a callback that scripts do not supply.
ZIBSCRIPT_REGISTER(UIMarieLouise) {
  ZibScript::TypeBuilder<UI::UIMarieLouise>("UI.UIMarieLouise")
      .Base<engine::Component>()
      .Field("bgImage", &UI::UIMarieLouise::bgImage)
      .Extension("Show", +[](UI::UIMarieLouise& overlay, UI::UITutoSetter* setter, std::string text, float delay,
                             float fadeDuration, float bgAlpha, bool isClickable) {
        // The null stands for the close callback: Close tests it before calling, so an overlay
        // shown by a script closes without notifying anyone.
        overlay.Show(setter, text, delay, nullptr, fadeDuration, bgAlpha, isClickable);
      })
      .Method("OnClick", &UI::UIMarieLouise::OnClick)
      .Method("Close", &UI::UIMarieLouise::Close)
      .Property("IsClickable", &UI::UIMarieLouise::IsClickable)
      .Constant("CLICKABLE_DELAY", UI::UIMarieLouise::CLICKABLE_DELAY)
      .Unreachable({"MaskRT", "TextContainerRT", "CaptionText", "UICanvasGroup"}, "interface engine types (rect transforms, labels, canvas groups, buttons, canvas scalers) have no script type yet");
}
