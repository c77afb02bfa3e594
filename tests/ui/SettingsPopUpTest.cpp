/*
 * Runs the game scene and works the settings popup in it through its toggles, its buttons and
 * direct calls. Each test opens the popup by way of the UI controller, in menu mode or over a
 * level started first, then reads the effects from the save, the quest manager, the analytics
 * events, the blur flag or the recorded audio. What a close or a yes changes is checked at once,
 * while the popup object itself gets 30 frames to disappear.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "../frame/GameSceneFixture.h"
#include "board/LevelView.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/Toggle.h"
#include "frame/JsonUtils.h"
#include "frame/QuestManager.h"
#include "gameplay/Objectives/ItemObjectiveReport.h"
#include "ui/PopUpInfo.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/PopUpSettings.h"
#include "ui/UIController.h"

using UI::PopUpSettings;
using Kind = engine::RecordingAudioOutput::Kind;

namespace {

// The settings popup in the running game scene.
class SettingsPopUpTest : public frametest::GameSceneTest {
 protected:
  void SetUp() override {
    frametest::GameSceneTest::SetUp();
    game = StartGame();
    ui = UIController::Instance();
  }
  // Gives the popup 20 frames to come up before asking for it. The result is null when no settings
  // popup is current.
  PopUpSettings* Open(bool menuMode) {
    ui->OpenSettings(menuMode);
    engine::Application::RunFrames(20);
    return PopUpSettings::Current();
  }
  // The path is relative to the popup, with a slash between levels. The tests use the result
  // without a null check, so a path must match the popup's hierarchy exactly.
  static engine::GameObject* Named(PopUpSettings* popup, const std::string& path) {
    engine::Transform* t = popup->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // The message popup opened last.
  static UI::PopUpInfo* Message() {
    UI::PopUpInfo* found = nullptr;
    for (const auto& entry : UIController::OpenedPopUps()) {
      // Overwrites the earlier match instead of stopping at it, so with two messages in the list
      // the later one wins. Null means that none is open.
      if (auto* info = dynamic_cast<UI::PopUpInfo*>(entry.Get())) found = info;
    }
    return found;
  }
  // Returns void because the ASSERT macros need it. A failed one leaves only this helper, and the
  // calling test runs on.
  void PlayALevel(int index) {
    game->Save()->LevelIndex = index;
    game->SetLevelIndex(index);
    // The level starts from its pre-level popup, which opens a moment after the load.
    engine::Application::RunFrames(20);
    UI::PopUpLevelObjective* preLevel = nullptr;
    ASSERT_TRUE(UIController::TryGetOpenedPopUp(preLevel));
    preLevel->OnPlayButtonClicked();
    engine::Application::RunFrames(40);
    ASSERT_TRUE(game->LevelView->Level());
  }

  GameManager* game = nullptr;
  UIController* ui = nullptr;
};

TEST_F(SettingsPopUpTest, FromTheMenuTheSwitchesShowAndWriteTheSaveWhichClosingStores) {
  // Music is saved as off while SFX is left on, so the toggles must show one value of each kind
  // and cannot pass by all sharing a default.
  game->Save()->MusicActive = false;
  game->Save()->ABTestPanel = "B";
  PopUpSettings* popup = Open(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->MenuMode());
  EXPECT_FALSE(Named(popup, "Panel/LeaveLevelButton")->activeSelf());
  EXPECT_FLOAT_EQ(Named(popup, "DarkBG")->GetComponent<engine::Image>()->color.a, 0.3f);
  EXPECT_FALSE(game->BlurEnabled);
  // The panel letter put in the save above becomes the last part of the version text, after a
  // space.
  EXPECT_EQ(popup->versionText->text, "v " + engine::Application::version() + " B");
  EXPECT_FALSE(popup->musicToggle->isOn());
  EXPECT_TRUE(popup->sfxToggle->isOn());
  // Showing the saved values wrote nothing.
  EXPECT_FALSE(game->Save()->MusicActive);

  // Music goes from off to on and SFX from on to off, so both directions are seen to reach the
  // save in memory.
  popup->musicToggle->SetIsOn(true);
  popup->sfxToggle->SetIsOn(false);
  popup->hapticsToggle->SetIsOn(false);
  popup->magnetismToggle->SetIsOn(false);
  popup->hintsToggle->SetIsOn(false);
  ::Save* save = game->Save();
  EXPECT_TRUE(save->MusicActive);
  EXPECT_FALSE(save->SFXActive);
  EXPECT_FALSE(save->HapticsActive);
  EXPECT_FALSE(save->MagnetismActive);
  EXPECT_FALSE(save->HintsActive);
  // Reads the file itself, not the save in memory: SFX is already false there but still true on
  // disk.
  EXPECT_TRUE(JsonUtils::LoadJson<::Save>("save.json")->SFXActive) << "the file waits for the close";

  // Back to off, so that all five switches are off at the close and the next run must find five
  // false values, music with its last value and not the one in between.
  popup->musicToggle->SetIsOn(false);
  // The handle turns false once the popup is destroyed, which the raw pointer could not tell.
  engine::Ref<PopUpSettings> handle(popup);
  Named(popup, "Panel/CloseButton")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(PopUpSettings::Current(), nullptr);
  engine::Application::RunFrames(30);
  EXPECT_FALSE(handle);

  // A new run reads the switches back.
  Restart();
  game = LoadGame();
  engine::Application::RunFrames(5);
  EXPECT_FALSE(game->Save()->MusicActive);
  EXPECT_FALSE(game->Save()->SFXActive);
  EXPECT_FALSE(game->Save()->HapticsActive);
  EXPECT_FALSE(game->Save()->MagnetismActive);
  EXPECT_FALSE(game->Save()->HintsActive);
  // The controller is fetched again after the restart, because Open goes through this field.
  ui = UIController::Instance();
  popup = Open(true);
  EXPECT_FALSE(popup->musicToggle->isOn());
  EXPECT_FALSE(popup->hintsToggle->isOn());
}

TEST_F(SettingsPopUpTest, InALevelItBlursOffersToLeaveAndClosingUnblurs) {
  PlayALevel(1);
  PopUpSettings* popup = Open(false);
  EXPECT_TRUE(Named(popup, "Panel/LeaveLevelButton")->activeSelf());
  // In a level the dark background is fully transparent, against 0.3 in menu mode, and the blur
  // takes its place.
  EXPECT_FLOAT_EQ(Named(popup, "DarkBG")->GetComponent<engine::Image>()->color.a, 0.f);
  EXPECT_TRUE(game->BlurEnabled);
  popup->ExternalClose();
  // No frame runs between the close and this check, so the blur has to end within the call itself.
  EXPECT_FALSE(game->BlurEnabled);
  EXPECT_EQ(PopUpSettings::Current(), nullptr);
}

TEST_F(SettingsPopUpTest, LeavingAsksFirstAndAYesDropsTheAttemptsQuestPieces) {
  PlayALevel(5);
  QuestManager* quests = game->QuestManager.Get();
  const Quests::Quest* quest = quests->CurrentQuest();
  ASSERT_NE(quest, nullptr);
  // Reports three of the very item the current quest asks for, so the count reaches 3 whichever
  // quest is current. Without pieces to lose, the zero after leaving would prove nothing.
  Objectives::ItemObjectiveReport report(3, quest->Objective.Item);
  quests->Report(&report);
  ASSERT_EQ(quests->ReportCount(), 3);

  PopUpSettings* popup = Open(false);
  engine::Ref<PopUpSettings> handle(popup);
  Named(popup, "Panel/LeaveLevelButton")->GetComponent<engine::Button>()->Press();
  UI::PopUpInfo* question = Message();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->TitleText->text, "LEAVE LEVEL");
  EXPECT_EQ(question->DescriptionText->text, "Are you sure you want to leave the level?");
  // The no is followed by 30 frames, so a delayed close of the settings or the level would show up
  // here too.
  question->CloseWithResult(false);
  engine::Application::RunFrames(30);
  EXPECT_EQ(PopUpSettings::Current(), popup) << "a no keeps the settings open";
  EXPECT_TRUE(game->LevelView->Level());

  // Taken before leaving, as the reference for the check that the failed attempt adds nothing.
  const int attempts = game->Save()->Attempts;
  popup->LeaveLevel();
  Message()->CloseWithResult(true);
  EXPECT_EQ(quests->ReportCount(), 0);
  EXPECT_FALSE(game->LevelView->Level()) << "the level was left";
  // The attempt ends as a failure without counting one more.
  ASSERT_FALSE(analytics->events.empty());
  // Searches from the back to get the newest level_end event. Reaching rend means that none was
  // sent.
  const auto end = std::find_if(analytics->events.rbegin(), analytics->events.rend(),
                                [](const auto& e) { return e.name == "level_end"; });
  ASSERT_NE(end, analytics->events.rend());
  // The value is a variant and std::get throws unless it holds an int64_t, so success is expected
  // as the number 0 and not as a bool.
  EXPECT_EQ(std::get<int64_t>(end->Find("success")->value), 0);
  EXPECT_EQ(game->Save()->Attempts, attempts);
  EXPECT_EQ(PopUpSettings::Current(), nullptr);
  engine::Application::RunFrames(30);
  EXPECT_FALSE(handle);
}

TEST_F(SettingsPopUpTest, AYesAfterTheLevelWasWonOnlyClosesTheSettings) {
  PlayALevel(1);
  // The level is completed before the settings open, so the yes below meets a level that is
  // already won and must leave it standing.
  game->LevelView->LevelCompleted();
  PopUpSettings* popup = Open(false);
  popup->LeaveLevel();
  Message()->CloseWithResult(true);
  EXPECT_TRUE(game->LevelView->Level());
  EXPECT_EQ(PopUpSettings::Current(), nullptr);
}

TEST_F(SettingsPopUpTest, SwitchesSlideTheirKnobAndClickAtMostOnceATenthOfASecond) {
  // Created before the popup opens, so that the clicks of the opening are recorded as well.
  engine::RecordingAudioOutput output;
  PopUpSettings* popup = Open(true);
  // Opening clicks once for the five switches.
  EXPECT_EQ(output.Count(Kind::Start, "Click"), 1);
  engine::Transform* knob = popup->hapticsToggle->transform()->Find("Knob");
  // The knob sits at x 50 when on and at -50 when off.
  EXPECT_FLOAT_EQ(knob->localPosition().x, 50.f);

  // Lets the pause after the opening click run out. The two switches then change within one frame
  // and share a single click, so the total goes from 1 to 2, not 3.
  engine::Application::RunFrames(10);
  popup->hapticsToggle->SetIsOn(false);
  popup->hintsToggle->SetIsOn(false);
  EXPECT_EQ(output.Count(Kind::Start, "Click"), 2);
  // The knob slides over several frames, so its end position is read only after 20 of them.
  engine::Application::RunFrames(20);
  EXPECT_NEAR(knob->localPosition().x, -50.f, 1e-3f);
  EXPECT_EQ(popup->hapticsToggle->GetComponent<engine::Image>()->color, engine::Color::FromHex("#9aa0b4"));
}

}  // namespace
