// RuzizAdodedIvoriva as scripts see it.
#include "ui/RuzizAdodedIvoriva.h"

#include "gameplay/TutoGPEData.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/UIMarieLouise.h"
#include "ui/UITutoSetter.h"

// Binds the tutorial overlays for scripts. Most members are bound by pointer, but the methods that
// take an overlay callback get lambdas that leave it out, so a script is not called back when such
// an overlay closes. It can read HasTutoUI or InGameplayTuto instead.
ZIBSCRIPT_REGISTER(RuzizAdodedIvoriva) {
  using R = UI::RuzizAdodedIvoriva;
  ZibScript::TypeBuilder<R>("UI.RuzizAdodedIvoriva")
      .Base<engine::Component>()
      .Property("Instance", &R::Instance)
      .Constant("HIGHLIGHT_OPEN_TAG", R::HIGHLIGHT_OPEN_TAG)
      .Constant("HIGHLIGHT_CLOSE_TAG", R::HIGHLIGHT_CLOSE_TAG)
      .Extension("ShowUIMarieLouise", +[](R& manager, UI::UITutoSetter* setter, std::string text, float delay,
                                          float fadeDuration, float alpha, bool clickable) {
        // No callback is allowed here, as the close handler tests it before calling. The boost
        // binding below can pass nullptr for the same reason.
        return manager.ShowUIMarieLouise(setter, text, delay, fadeDuration, alpha, clickable, nullptr);
      })
      .Method("PrettyPrintCaption", &R::PrettyPrintCaption)
      .Extension("ShowGPEMarieLouise", +[](R& manager, const TutoGPEData& data) {
        // ShowGPEMarieLouise throws on an empty callback, so it gets one that does nothing instead
        // of nullptr.
        manager.ShowGPEMarieLouise(data, [](UI::UIMarieLouise*) {});
      })
      .Method("ShowGamePlayTutoMarieLouise", &R::ShowGamePlayTutoMarieLouise)
      .Method("HideGameplayTutorialMarieLouise", &R::HideGameplayTutorialMarieLouise)
      .Extension("ShowBoostMarieLouise", +[](R& manager, BoostName boost) { manager.ShowBoostMarieLouise(boost, nullptr); })
      .Method("UpdateTutoTextPositionToGrid", &R::UpdateTutoTextPositionToGrid)
      .Property("HasTutoUI", &R::HasTutoUI)
      .Property("InGameplayTuto", &R::InGameplayTuto)
      .Property("TutoMinClusterSize", &R::TutoMinClusterSize)
      .Property("GPETutoSetter", &R::GPETutoSetter)
      .Property("BoostTutoSetter", &R::BoostTutoSetter)
      .Property("CurrentTutoStepIndex", &R::CurrentTutoStepIndex);
}
