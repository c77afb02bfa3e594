// MainMenuScreen as scripts see it.
#include "ui/MainMenuScreen.h"

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/TextLabel.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/QuestManager.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/CoinPanel.h"
#include "ui/CustomGUI.h"
#include "ui/QuestRewardScreen.h"
#include "ui/QuestRewardDisplay.h"
#include "ui/QuestRoadHUD.h"
#include "ui/ScriptCallbacks.h"
#include "ui/UIController.h"
#include "ui/UIEffects.h"
#include "ui/UITool.h"

// Exposes the main menu to scripts as a type built on Screen. Fields and most methods are bound
// straight to the C++ members. The three methods that take a completion callback go through small
// adapters, which turn the script's callable into a std::function before calling the real method.
// The report routine is listed as unreachable, with a message that names the method to use in its
// place.
ZIBSCRIPT_REGISTER(MainMenuScreen) {
  using UI::MainMenuScreen;
  ZibScript::TypeBuilder<MainMenuScreen>("UI.MainMenuScreen")
      .Base<UI::Screen>()
      .Field("levelText", &MainMenuScreen::levelText)
      .Field("gameTitle", &MainMenuScreen::gameTitle)
      .Field("QuestRewardScreen", &MainMenuScreen::QuestRewardScreen)
      .Field("playButton", &MainMenuScreen::playButton)
      .Field("CoinAddText", &MainMenuScreen::CoinAddText)
      .Field("CoinTemplate", &MainMenuScreen::CoinTemplate)
      .Field("CoinSpawn", &MainMenuScreen::CoinSpawn)
      .Field("CoinTarget", &MainMenuScreen::CoinTarget)
      .Field("CoinPanel", &MainMenuScreen::CoinPanel)
      .Field("QuestIconTemplate", &MainMenuScreen::QuestIconTemplate)
      .Field("QuestRoadHUD", &MainMenuScreen::QuestRoadHUD)
      .Field("QuestSpawn", &MainMenuScreen::QuestSpawn)
      .Field("QuestTarget", &MainMenuScreen::QuestTarget)
      .Field("questRewardDelay", &MainMenuScreen::questRewardDelay)
      .Field("questRewardDuration", &MainMenuScreen::questRewardDuration)
      .Field("questRewardInterval", &MainMenuScreen::questRewardInterval)
      .Method("ShowReport", &MainMenuScreen::ShowReport)
      .Extension("CheckShowCurrencyWon", +[](MainMenuScreen& menu, std::shared_ptr<ZibScript::ICallable> onComplete) {
        // The adapter owns its copy of the shared pointer, so it can move it into the wrapper.
        menu.CheckShowCurrencyWon(UI::ScriptAction(std::move(onComplete)));
      })
      .Extension("ShowCurrencyWon", +[](MainMenuScreen& menu, int currentCurrency, int currencyWon, engine::Vector3 start,
                                        engine::Vector3 end, std::shared_ptr<ZibScript::ICallable> onComplete) {
        // The amounts and positions pass through unchanged; only the callback needs converting.
        menu.ShowCurrencyWon(currentCurrency, currencyWon, start, end, UI::ScriptAction(std::move(onComplete)));
      })
      .Extension("ShowQuestRewardFlow", +[](MainMenuScreen& menu, std::shared_ptr<ZibScript::ICallable> onComplete) {
        // The wrapper yields a callback without a result, while ReportDelegate must return a bool,
        // so a second lambda bridges the two.
        std::function<void(bool)> done = UI::ScriptBoolAction(std::move(onComplete));
        // Captured by value, because the flow may finish after this adapter has returned.
        menu.ShowQuestRewardFlow([done](bool success) {
          // Calling an empty std::function throws, so a missing callback is skipped.
          if (done) done(success);
          // The value only satisfies the delegate's signature.
          return false;
        });
      })
      .Method("ShowCoin", &MainMenuScreen::ShowCoin)
      .Method("GetLastCurrencyBeforeCurrencyWon", &MainMenuScreen::GetLastCurrencyBeforeCurrencyWon)
      .Method("DisplayLastCurrencyBeforeCurrencyWon", &MainMenuScreen::DisplayLastCurrencyBeforeCurrencyWon)
      .Method("OnMouseDown", &MainMenuScreen::OnMouseDown)
      .Method("TitleAnim", &MainMenuScreen::TitleAnim)
      .Method("CoinChunks", &MainMenuScreen::CoinChunks)
      .Unreachable({"ReportProcess"}, "a routine; scripts start the report with ShowReport");
}
