/*
 * Runs the game's interface: it switches between the menu and the in-level screen, creates popups,
 * widgets and tooltips from templates, and keeps the moves and goals display up to date. Awake
 * publishes the instance and the console commands; Init later shows the menu and listens for the
 * end of a level. PlayLevel has the game manager load the level first and then changes the screen.
 * Opened popups are kept in one static list shared by the whole class, while screens, widgets and
 * goal tiles are tracked per controller.
 */
#include "ui/UIController.h"

#include <limits>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Console.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/UIUtility.h"
#include "gameplay/Objectives/ItemObjective.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "script/interpreter/Marshal.h"
#include "ui/IngameScreen.h"
#include "ui/LevelTopPanel.h"
#include "ui/MainMenuScreen.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/PopUpInfo.h"
#include "ui/PopUpLevelObjective.h"
#include "ui/ChestTooltip.h"
#include "ui/PopUpSettings.h"
#include "ui/Screen.h"
#include "ui/TutoHand.h"
#include "ui/UIBlocker.h"
#include "ui/UIEffects.h"

namespace UI {

namespace {

// Seconds that must pass after an accepted play request before another is accepted.
constexpr float PLAY_REQUEST_GUARD = 0.5f;
// About 1.78; a portrait screen of exactly 16:9 does not count as tall, since the test is strictly
// greater.
constexpr float TALL_SCREEN_RATIO = 16.f / 9.f;

}  // namespace

engine::Ref<UIController> UIController::_instance;
std::vector<engine::Ref<PopUp>> UIController::_openedPopUps;

UIController* UIController::Instance() { return _instance.Get(); }

// Gives the class name without its namespaces, so UI::PopUpInfo becomes PopUpInfo. If demangling
// fails, the raw type name is used. The demangled buffer comes from malloc and must be released
// with free, which accepts null.
std::string UIController::ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// ---- lifecycle ----

void UIController::Awake() {
  _instance.Reset(this);
  RegisterCommands();
  if (engine::TextLabel* info = _levelInfoText.Get()) info->SetEnabled(false);
  _showHash = false;
}

void UIController::Start() {
  // The in-level screen waits inactive until a level is played, but the first level is built
  // before it is shown: its answers to the board's events are set up now.
  if (UI::IngameScreen* screen = InGameScreen()) screen->SubscribeToLevelEvents();
}

void UIController::OnDisable() { engine::Console::UnregisterOwner(this); }

void UIController::OnDestroy() {
  UnsubscribeLevelExited();
  // Compared by address, and only cleared if it is still this object, so that a controller which
  // has already taken over stays published.
  if (_instance.Unchecked() == this) _instance.Reset();
}

void UIController::OnRectTransformDimensionsChange() {
  // Size changes before Init are ignored; Init schedules its own check.
  if (_initialized) CheckDevice();
}

void UIController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(ScreensCanvas);
  map.Remap(_canvasScalers);
  map.Remap(_mainMenuScreen);
  map.Remap(_ingameScreen);
  map.Remap(_movesText);
  map.Remap(_goalsText);
  map.Remap(_headerRect);
  map.Remap(_footerRect);
  map.Remap(_objectiveDisplayParent);
  map.Remap(_levelInfoText);
  map.Remap(_blockClickOnScreen);
  map.Remap(_uiEffects);
  map.Remap(_tutoHand);
  map.Remap(_chestTooltip);
  map.Remap(_popupRoot);
}

void UIController::RegisterCommands() {
  engine::Console::Register("TestShowMessage", this,
                            std::function<void(std::string, std::string)>([this](std::string title, std::string message) {
                              ShowMessage(title, message, "Top!", "Nop", [](bool accepted) {
                                engine::Log::Debug(accepted ? "Accepted" : "Refused");
                              });
                            }));
  engine::Console::Register("EnableLevelInfo", this, &UIController::EnableLevelInfo);
  // The menu's play button, for runs without a pointer; a typed command is no double click.
  engine::Console::Register("PlayLevel", this, [this]() {
    // With the lowest float as the last click time, the guard in PlayLevel cannot refuse the call.
    _lastTimePlayLevelClicked = std::numeric_limits<float>::lowest();
    PlayLevel();
  });
  // The menu's play and then the pre-level popup's START, as soon as the popup is up.
  engine::Console::Register("StartLevel", this, [this]() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    Grid::LevelView* board = GameLevelView();
    if (board && board->Level() && !game->IsLevelReady()) {
      // A level already built (SetLevel) waits for its popup: only the screen is missing.
      ChangeScreen(_ingameScreen.Get());
    } else {
      _lastTimePlayLevelClicked = std::numeric_limits<float>::lowest();
      PlayLevel();
    }
    // The popup appears some time after the level is requested, so the press waits for it. The
    // action looks the popup up again instead of keeping a pointer from the condition.
    game->WaitForConditionAndDo(
        [] {
          UI::PopUpLevelObjective* open = nullptr;
          return TryGetOpenedPopUp(open);
        },
        [] {
          UI::PopUpLevelObjective* open = nullptr;
          if (TryGetOpenedPopUp(open)) open->OnPlayButtonClicked();
        });
  });
}

// ---- screens ----

void UIController::Init() {
  if (GameManager* game = GameManager::Instance()) {
    engine::Ref<UIController> self(this);
    // The weak reference guards against a controller destroyed before the frame ends.
    game->WaitForEndOfFrameAndDo([self] {
      if (UIController* ui = self.Get()) ui->CheckDevice();
    });
  }
  ChangeScreen(_mainMenuScreen.Get());
  _initialized = true;
  // Dropping an earlier subscription first lets Init run again without the menu being requested
  // twice for one level exit.
  UnsubscribeLevelExited();
  if (Grid::LevelView* board = GameLevelView()) {
    engine::Ref<UIController> self(this);
    _levelExitedToken = board->OnLevelExited.Subscribe([self] {
      if (UIController* ui = self.Get()) ui->ChangeScreen(ui->_mainMenuScreen.Get());
    }, this);
    _levelExitedSubscribed = true;
  }
  // Gives back one request; with none pending the count stays at 0 and the image is turned off.
  if (UIBlocker* blocker = _blockClickOnScreen.Get()) blocker->Hide();
}

void UIController::UnsubscribeLevelExited() {
  if (!_levelExitedSubscribed) return;
  // Cleared even when the board is already gone, so the token is not used a second time.
  _levelExitedSubscribed = false;
  if (Grid::LevelView* board = GameLevelView()) board->OnLevelExited.Unsubscribe(_levelExitedToken);
}

// Asking for the current screen only refreshes it. Otherwise the old screen is unloaded before the
// new one loads, and the new one is recorded as current first, so code run from Load that asks for
// the same screen gets a refresh and not a second load. A null screen throws before anything
// changes.
void UIController::ChangeScreen(Screen* screen) {
  if (!screen) throw std::invalid_argument("ChangeScreen needs a screen");
  Screen* current = _currentScreen.Get();
  if (current == screen) {
    current->Refresh();
    return;
  }
  if (current) current->Unload();
  _currentScreen.Reset(screen);
  screen->Load();
}

void UIController::LoadGame() { ChangeScreen(_mainMenuScreen.Get()); }

void UIController::PlayLevel() {
  const float now = engine::Time::time();
  // A click accepted at 10.0 blocks others up to and including 10.5. Refused clicks return before
  // the time is stored, so repeated tapping does not prolong the wait.
  if (now <= _lastTimePlayLevelClicked + PLAY_REQUEST_GUARD) return;
  _lastTimePlayLevelClicked = now;
  if (Grid::LevelView* board = GameLevelView()) board->IsLevelFailed = false;
  // The level is built, and its pre-level popup scheduled, before the screen is shown.
  if (GameManager* game = GameManager::Instance()) game->LoadLevel(false);
  ChangeScreen(_ingameScreen.Get());
}

UI::IngameScreen* UIController::InGameScreen() const { return dynamic_cast<UI::IngameScreen*>(_ingameScreen.Get()); }

UI::MainMenuScreen* UIController::MainMenuScreen() const {
  return dynamic_cast<UI::MainMenuScreen*>(_mainMenuScreen.Get());
}

engine::Transform* UIController::IngameScreenTransform() const {
  Screen* screen = _ingameScreen.Get();
  return screen ? screen->transform() : nullptr;
}

// Picks which screen dimension the canvases scale by. A screen of 1080 by 2340 has a ratio of
// about 2.17 and gets 0; one of 1080 by 1920 gets 1. A width of zero is skipped to avoid the
// division.
void UIController::CheckDevice() {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  if (width <= 0.f) return;
  const bool tall = height / width > TALL_SCREEN_RATIO;
  // Set once and not cleared here, even if a later size is no longer tall, whereas the scalers
  // follow each check.
  if (tall) _isIphoneX = true;
  for (const auto& entry : _canvasScalers) {
    if (engine::CanvasScaler* scaler = entry.Get()) scaler->matchWidthOrHeight = tall ? 0.f : 1.f;
  }
}

void UIController::SetCanvasScalers(const std::function<void(engine::CanvasScaler*)>& action) {
  if (!action) return;
  // Empty entries are passed on too, so the action has to accept null.
  for (const auto& entry : _canvasScalers) action(entry.Get());
}

// ---- popups and widgets ----

engine::Transform* UIController::PopupRootTransform() const {
  engine::CanvasScaler* root = _popupRoot.Get();
  return root ? root->transform() : nullptr;
}

// Copies the first template in list order that the predicate accepts, so order matters when
// several match. The type name serves only the error text; finding no template throws, so callers
// need not test for null.
PopUp* UIController::InstantiatePopUpMatching(const std::function<bool(PopUp*)>& isWanted, const std::string& typeName,
                                              engine::Transform* parent) {
  for (const auto& entry : _popups) {
    PopUp* popupTemplate = entry.Get();
    if (popupTemplate && isWanted(popupTemplate)) return engine::Instantiate(popupTemplate, parent);
  }
  throw std::runtime_error(
      engine::Format("There is no PopUp of type {0} in the PopUp list of UIController. Add it!", typeName));
}

void UIController::RegisterPopup(PopUp* popup) {
  if (!popup) return;
  for (const auto& entry : _openedPopUps) {
    // A second registration of the same popup is ignored, which keeps its first place in the
    // opening order.
    if (entry.Unchecked() == popup) return;
  }
  _openedPopUps.emplace_back(popup);
}

void UIController::UnRegisterPopup(PopUp* popup) {
  // Compared by address: a popup unregisters while it is being destroyed.
  std::erase_if(_openedPopUps, [popup](const engine::Ref<PopUp>& entry) { return entry.Unchecked() == popup || !entry; });
}

bool UIController::IsPopupOpened() {
  // References to destroyed popups are dropped before the test, so a popup that went away without
  // unregistering does not count as open.
  std::erase_if(_openedPopUps, [](const engine::Ref<PopUp>& entry) { return !entry; });
  return !_openedPopUps.empty();
}

void UIController::CloseAllPopUps() {
  // Popups that close at once leave the registry while it is walked.
  const std::vector<engine::Ref<PopUp>> opened = _openedPopUps;
  // The last registered popup closes first. Each reference is checked as its turn comes, because
  // closing one popup may already have destroyed another.
  for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
    if (PopUp* popup = it->Get()) popup->OnCloseButtonClicked();
  }
}

PopUpInfo* UIController::ShowMessage(const std::string& title, const std::string& description,
                                     const std::string& acceptButton, const std::string& declineButton,
                                     PopUp::PopupCompleteCallback callback, engine::Transform* overrideParent) {
  engine::Transform* parent = overrideParent ? overrideParent : PopupRootTransform();
  PopUpInfo* popup = InstantiatePopUp<PopUpInfo>(parent);
  popup->Open(title, description, acceptButton, declineButton, std::move(callback));
  return popup;
}

void UIController::OpenSettings(bool menuMode) { InstantiatePopUp<PopUpSettings>()->Open(menuMode); }

void UIController::ShowRewardTooltip(const std::vector<QuestRewardDisplayData>& questRewardDisplayData,
                                     engine::RectTransform* anchor, engine::Vector2 offset) {
  ChestTooltip* tooltipTemplate = _chestTooltip.Get();
  if (!tooltipTemplate) throw std::runtime_error("There is no ChestTooltip in UIController. Add it!");
  ChestTooltip* tooltip = engine::Instantiate(tooltipTemplate);
  // Makes the copy active even when its template is kept inactive.
  tooltip->gameObject()->SetActive(true);
  tooltip->Show(questRewardDisplayData, anchor, offset);
}

void UIController::DiscardWidget(Widget* widget) {
  if (!widget) return;
  widget->Discard();
  // Matched by address, so the entry is found even if Discard has already ended the widget's life;
  // the pointer is not followed after that call.
  std::erase_if(_activeWidgets, [widget](const engine::Ref<Widget>& entry) { return entry.Unchecked() == widget; });
}

// ---- HUD and level information ----

void UIController::Refresh(bool bump) {
  engine::TextLabel* moves = _movesText.Get();
  if (!moves) return;
  Grid::LevelView* board = GameLevelView();
  moves->text = std::to_string(board ? board->MovesLeft() : 0);
  if (!bump) return;
  engine::Transform* t = moves->transform();
  // The raw pointer is used only after the weak reference confirms that the label's transform
  // still exists.
  engine::TransformTweens::Scale(t, 1.25f, 0.1f).From(1.f).OnComplete([t, life = engine::Ref<engine::Transform>(t)] {
    if (life) engine::TransformTweens::Scale(t, 1.f, 0.2f);
  });
}

void UIController::RefreshObjectives() {
  Refresh(false);
  Grid::LevelView* board = GameLevelView();
  if (board && board->ObjectiveManager) {
    BuildObjectiveRow(board->ObjectiveManager->Objectives);
  } else {
    // Without a board the row is still rebuilt, which removes the last level's tiles.
    BuildObjectiveRow({});
  }
}

// Replaces the whole row: old pieces go first, then one tile per objective is made, then the two
// end pieces. The row and its templates are optional, and a missing template just leaves its part
// out.
void UIController::BuildObjectiveRow(const std::vector<std::shared_ptr<Objectives::ObjectiveBase>>& objectives) {
  CleanOldObjectives();
  engine::Transform* row = _objectiveDisplayParent.Get();
  if (Objectives::ObjectiveDisplay* tileTemplate = _objectiveDisplay.Get()) {
    for (const auto& objective : objectives) {
      Objectives::ObjectiveDisplay* tile = engine::Instantiate(tileTemplate, row);
      tile->Init(objective, false);
      _objectives.emplace_back(tile);
      // Only item objectives give their tile an item, which is what GetObjectiveRect searches by.
      if (auto* item = dynamic_cast<Objectives::ItemObjective*>(objective.get())) tile->SetTileItem(item->Item);
    }
  }
  // None or one objective gives GOAL, two or more give GOALS.
  if (engine::TextLabel* goals = _goalsText.Get()) goals->text = objectives.size() > 1 ? "GOALS" : "GOAL";
  if (engine::GameObject* right = _objectiveBGRight.Get()) _currentObjectiveBGRight.Reset(engine::Instantiate(right, row));
  if (engine::GameObject* left = _objectiveBGLeft.Get()) {
    engine::GameObject* copy = engine::Instantiate(left, row);
    // Created after the tiles, so it has to be moved in front of them to stand at the left end.
    copy->transform()->SetAsFirstSibling();
    _currentObjectiveBGLeft.Reset(copy);
  }
}

void UIController::CleanOldObjectives() {
  // Deactivated first so that the row's layout forgets them at once; the objects go at the
  // end of the frame.
  auto discard = [](engine::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    engine::Destroy(go);
  };
  for (const auto& tile : _objectives) {
    if (Objectives::ObjectiveDisplay* display = tile.Get()) discard(display->gameObject());
  }
  discard(_currentObjectiveBGRight.Get());
  discard(_currentObjectiveBGLeft.Get());
  _currentObjectiveBGRight.Reset();
  _currentObjectiveBGLeft.Reset();
  _objectives.clear();
}

// Returns the rectangle of the first live tile showing the item. An item that is not among the
// goals falls back to the coin's place in the top panel, and the result is null when there is no
// in-level screen or panel, so callers must check it.
engine::RectTransform* UIController::GetObjectiveRect(TileItem tileItem) const {
  for (const auto& entry : _objectives) {
    Objectives::ObjectiveDisplay* tile = entry.Get();
    if (tile && tile->TileItem() == tileItem) return tile->Rect();
  }
  UI::IngameScreen* screen = InGameScreen();
  LevelTopPanel* top = screen ? screen->levelTopPanel.Get() : nullptr;
  return top ? top->CoinTranform() : nullptr;
}

void UIController::SetLevelInfo() { SetLevelInfo(""); }

// Builds the level file name, then " : " and the hash if enabled, then the extra text. Without a
// game manager only the extra text is shown.
void UIController::SetLevelInfo(const std::string& extra) {
  engine::TextLabel* info = _levelInfoText.Get();
  if (!info) return;
  std::string text;
  if (GameManager* game = GameManager::Instance()) {
    text = game->CurrentLevelFile();
    if (_showHash) text += " : " + game->CurrentLevelHash();
  }
  info->text = text + extra;
}

void UIController::EnableLevelInfo(bool active, bool showHash) {
  if (engine::TextLabel* info = _levelInfoText.Get()) info->SetEnabled(active);
  // Stored before the text is rebuilt, since SetLevelInfo reads it; hiding the label also switches
  // the hash off.
  _showHash = active && showHash;
  if (active) SetLevelInfo();
}

// ---- screen areas and input ----

engine::Rect UIController::GetGameplayArea() const {
  const float width = static_cast<float>(engine::Screen::width());
  engine::RectTransform* header = _headerRect.Get();
  if (!header) return engine::Rect{0.f, 0.f, width, static_cast<float>(engine::Screen::height())};
  const engine::Rect bounds = Utility::UIUtility::GetRectTransformBoundsInScreenSpace(*header);
  // The area starts at the bottom left and ends where the header's bounds begin: a header at y
  // 1700 gives a height of 1700. The footer is not subtracted.
  return engine::Rect{0.f, 0.f, width, bounds.y};
}

engine::Rect UIController::GetFooterArea() const {
  engine::RectTransform* footer = _footerRect.Get();
  return footer ? Utility::UIUtility::GetRectTransformBoundsInScreenSpace(*footer) : engine::Rect{};
}

bool UIController::IsPointerOverUIObject() {
  // Without an event system the pointer counts as being over the interface.
  if (!engine::EventSystem::current()) return true;
  engine::PointerEventData pointer;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  pointer.position = engine::Vector2{mouse.x, mouse.y};
  std::vector<engine::RaycastResult> hits;
  engine::EventSystem::RaycastAll(pointer, hits);
  return !hits.empty();
}

bool UIController::BlockClick() const {
  UIBlocker* blocker = _blockClickOnScreen.Get();
  return blocker && blocker->IsActive();
}

// Calls are counted, not switched: after two with true, one with false still leaves the screen
// blocked. Each block therefore needs its own release.
void UIController::SetBlockClick(bool block) {
  UIBlocker* blocker = _blockClickOnScreen.Get();
  if (!blocker) return;
  if (block) {
    blocker->Show();
  } else {
    blocker->Hide();
  }
}

int UIController::BlockClickRequests() const {
  UIBlocker* blocker = _blockClickOnScreen.Get();
  return blocker ? blocker->requestCount : 0;
}

namespace {

// Whether the object's run-time class is the script type or derives from it.
bool IsOfScriptType(engine::Component* object, const std::vector<const ZibScript::Type*>& typeArguments) {
  // Only the first type argument is considered, and a null object never matches, so empty template
  // entries are skipped by the callers.
  if (!object || typeArguments.empty() || !typeArguments[0]) return false;
  const ZibScript::Type* actual = ZibScript::ToValue(object).GetType();
  return actual && typeArguments[0]->IsAssignableFrom(actual);
}

// Shortens a full script name such as UI.PopUpInfo to PopUpInfo for error messages; a name without
// a dot is returned whole.
std::string ScriptTypeName(const std::vector<const ZibScript::Type*>& typeArguments) {
  if (typeArguments.empty() || !typeArguments[0]) return "";
  const std::string& full = typeArguments[0]->FullName();
  std::size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

PopUp* UIController::InstantiatePopUp(const std::vector<const ZibScript::Type*>& typeArguments) {
  return InstantiatePopUp(typeArguments, PopupRootTransform());
}

PopUp* UIController::InstantiatePopUp(const std::vector<const ZibScript::Type*>& typeArguments,
                                      engine::Transform* parent) {
  // Capturing the type list by reference is enough, because the predicate is used only until this
  // call returns.
  return InstantiatePopUpMatching([&typeArguments](PopUp* p) { return IsOfScriptType(p, typeArguments); },
                                  ScriptTypeName(typeArguments), parent);
}

// Makes a new copy on each call, even if a widget of that type is already active, and records it
// so that it can be discarded by type later. Throws when no template matches.
Widget* UIController::RequestWidget(const std::vector<const ZibScript::Type*>& typeArguments,
                                    engine::RectTransform* parent) {
  for (const auto& entry : _widgets) {
    Widget* widget = entry.Get();
    if (!IsOfScriptType(widget, typeArguments)) continue;
    Widget* copy = engine::Instantiate(widget);
    copy->Request(parent);
    _activeWidgets.emplace_back(copy);
    return copy;
  }
  throw std::runtime_error("There is no Widget of type " + ScriptTypeName(typeArguments) +
                           " in the Widget list of UIController. Add it!");
}

bool UIController::DiscardWidget(const std::vector<const ZibScript::Type*>& typeArguments) {
  for (const auto& entry : _activeWidgets) {
    if (Widget* widget = entry.Get(); IsOfScriptType(widget, typeArguments)) {
      // The call removes an entry from the list being walked, which invalidates the loop's
      // iterators, so the method must return right after it. Only the oldest matching widget goes;
      // false means that none was active.
      DiscardWidget(widget);
      return true;
    }
  }
  return false;
}

}  // namespace UI
