#include "scenes/Scenes.h"

#include "board/CameraRig.h"
#include "board/LevelView.h"
#include "config/ConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/tween/Curve.h"
#include "frame/AdsEventListener.h"
#include "frame/AdsManager.h"
#include "frame/AndroidTriggerHaptics.h"
#include "frame/BlurEffect.h"
#include "frame/BoostController.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "frame/InitAttribution.h"
#include "frame/LocalAnalyticsService.h"
#include "frame/NotificationManager.h"
#include "frame/QuestManager.h"
#include "frame/SoundManager.h"
#include "frame/TrackingManager.h"
#include "scenes/ApparitionTables.h"
#include "scenes/BoardTemplates.h"
#include "scenes/BoostTemplates.h"
#include "scenes/BootScene.h"
#include "scenes/GameSounds.h"
#include "scenes/GameTables.h"
#include "scenes/LevelList.h"
#include "scenes/LiveOpsSettings.h"
#include "scenes/QuestTables.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/TutoOverlayTemplates.h"
#include "ui/UITemplates.h"

namespace scenes {

namespace {

template <class T>
T* Make(const std::string& name) {
  return engine::GameObject::Create(name)->AddComponent<T>();
}

// The game scene: the service managers, then the gameplay managers, then the game manager
// with its references and tables.
void BuildGame(engine::Scene& /*scene*/) {
  // The boot scene starts analytics before it loads this scene; run on its own (tools, the
  // headless game), this scene starts the local service itself.
  if (!engine::SceneManager::GetSceneByName(BootScene::NAME) && !TrackingManager::IsInitialized()) {
    TrackingManager::OnAnalyticsInitialized(std::make_shared<LocalAnalyticsService>());
  }
  auto* config = Make<ConfigManager>("ConfigManager");
  Make<TrackingManager>("TrackingManager");
  // The ads manager and its event router share one object, filled before either is created.
  engine::GameObject* adsObject = engine::GameObject::Create("AdsManager");
  adsObject->SetActive(false);
  auto* ads = adsObject->AddComponent<AdsManager>();
  adsObject->AddComponent<AdsEventListener>();
  ads->MediationAdUnits = {"local-rewarded", "local-interstitial", "local-banner"};
  adsObject->SetActive(true);
  Make<NotificationManager>("NotificationManager");
  MakeSoundManager();
  Make<AndroidTriggerHaptics>("AndroidTriggerHaptics");
  Make<InitAttribution>("InitAttribution");
  UI::UIController* ui = UI::UITemplates::BuildUserInterface();
  // Dims around the board while a tutorial or a boost has the player's attention.
  UI::TutoOverlayTemplates::BuildGridDisplay(ui);

  auto* quests = Make<QuestManager>("QuestManager");
  LoadQuestTables(*quests);
  quests->ChestIcon = engine::SpriteLibrary::Get("ui/Chest");
  auto* currency = Make<CurrencyManager>("CurrencyManager");
  currency->softCurrency = Currency::SoftCurrency(engine::SpriteLibrary::Get("pieces/Coin"), "coin");
  auto* boosts = Make<BoostController>("BoostController");
  auto* board = Make<Grid::LevelView>("Board");
  // The rig turns about y, then x, then shifts by its offset; the camera looks at the board
  // plane from in front of it.
  engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
  rigObject->SetActive(false);
  auto* rig = rigObject->AddComponent<CameraRig>();
  rig->YRotation = engine::GameObject::Create("YRotation", rigObject->transform())->transform();
  rig->xRotation = engine::GameObject::Create("XRotation", rig->YRotation.Get())->transform();
  rig->Offset = engine::GameObject::Create("Offset", rig->xRotation.Get())->transform();
  // The blur is a full-screen effect of the camera that draws the board.
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", rig->Offset.Get());
  cameraObject->tag = "MainCamera";
  rig->Camera = cameraObject->AddComponent<engine::Camera>();
  cameraObject->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, -10.f));
  rigObject->SetActive(true);
  auto* blur = cameraObject->AddComponent<BlurEffect>();
  blur->SetEnabled(false);

  engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
  // Filled before the component is added, so its creation step sees a complete manager.
  managerObject->SetActive(false);
  auto* game = managerObject->AddComponent<GameManager>();
  game->QuestManager = quests;
  game->CurrencyManager = currency;
  game->BoostController = boosts;
  game->RuzizAdodedIvoriva = UI::RuzizAdodedIvoriva::Instance();
  game->BlurEffect = blur;
  game->LevelView = board;
  ApplyLiveOpsSettings(LoadLiveOpsSettings(), *game, *config);
  // The game's store page, where a yes to the rating question leads when no review flow runs.
  game->AndroidPlayStoreURL = "https://tollamer.example/store";
  LoadGameTables(*game);
  LoadApparitionValues(*game);
  // A clicked piece swings back past its rest angle a little, then settles.
  game->ItemWiggleCurve = engine::Curve{engine::Keyframe(0.f, 0.f, 0.f, 3.f), engine::Keyframe(0.45f, 1.12f),
                                        engine::Keyframe(0.75f, 0.97f), engine::Keyframe(1.f, 1.f)};
  BuildBoard(*board, *game);
  BuildBoosts(*boosts);
  LoadLevelList(*game);
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScenes() {
  engine::SceneManager::RegisterScene(BootScene::NAME, BootScene::Build);
  engine::SceneManager::RegisterScene(GameSceneName(), BuildGame);
}

std::string FirstScene() { return BootScene::NAME; }

std::string GameSceneName() { return "Game"; }

}  // namespace scenes
