#pragma once
// The user interface's scene singleton: owns the two screens and switches between them, keeps
// the registry of open popups and makes popups from their templates, opens message popups,
// writes the HUD's moves and goal row, answers the board about screen areas and the pointer,
// holds the click blocker and fits the canvases to tall screens.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/Level.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/canvas/UIBehaviour.h"
#include "ui/PopUp.h"
#include "ui/QuestRewardDisplayData.h"
#include "ui/Widget.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

namespace ZibScript {
class Type;
}

namespace Objectives {
class ObjectiveBase;
class ObjectiveDisplay;
}  // namespace Objectives

namespace UI {

class ChestTooltip;
class IngameScreen;
class MainMenuScreen;
class PopUpInfo;
class Screen;
class UIBlocker;
class TutoHand;
class UIEffects;

class UIController : public engine::UIBehaviour {
  ENGINE_COMPONENT(UIController)
  friend class UITemplates;
  friend class QuestRewardTemplates;
  friend class TutoOverlayTemplates;
  friend struct UIControllerTestAccess;

 public:
  using TileItem = Grid::Level::Cell::TileItem;

  // The canvas holding the screens.
  engine::Ref<engine::Canvas> ScreensCanvas;

  UIController() = default;
  UIController(const UIController& other) = default;
  ~UIController() override = default;

  static UIController* Instance();

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // ---- screens ----
  // Once, from GameManager::Init: the device check at the end of the frame, the main menu,
  // back to the menu whenever a level is left, and one click-blocker request released.
  void Init();
  bool IsInitialized() const { return _initialized; }
  // The screen already shown is only refreshed.
  void ChangeScreen(Screen* screen);
  void LoadGame();
  // The menu's play action: loads the saved level, then shows the in-level screen. Requests
  // within half a second of the last accepted one are dropped.
  void PlayLevel();
  UI::IngameScreen* InGameScreen() const;
  UI::MainMenuScreen* MainMenuScreen() const;
  engine::Transform* IngameScreenTransform() const;
  UIBlocker* BlockClickOnScreen() const { return _blockClickOnScreen.Get(); }
  UIEffects* Effects() const { return _uiEffects.Get(); }
  UI::TutoHand* TutoHand() const { return _tutoHand.Get(); }
  // Screens taller than 16:9 scale the canvases by width, others by height.
  void CheckDevice();
  bool IsIphoneX() const { return _isIphoneX; }
  void SetCanvasScalers(const std::function<void(engine::CanvasScaler*)>& action);

  // ---- popups and widgets ----
  // A copy of the first popup template that is a T, under the popup root or `parent`.
  template <class T>
  T* InstantiatePopUp() {
    return InstantiatePopUp<T>(PopupRootTransform());
  }
  template <class T>
  T* InstantiatePopUp(engine::Transform* parent) {
    return static_cast<T*>(InstantiatePopUpMatching([](PopUp* p) { return dynamic_cast<T*>(p) != nullptr; },
                                                    TypeName<T>(), parent));
  }
  // The same for scripts, which name the popup type as a type argument.
  PopUp* InstantiatePopUp(const std::vector<const ZibScript::Type*>& typeArguments);
  PopUp* InstantiatePopUp(const std::vector<const ZibScript::Type*>& typeArguments, engine::Transform* parent);
  static void RegisterPopup(PopUp* popup);
  static void UnRegisterPopup(PopUp* popup);
  static bool IsPopupOpened();
  // The first open popup that is a T, in opening order.
  template <class T>
  static bool TryGetOpenedPopUp(T*& popup) {
    popup = nullptr;
    for (const auto& entry : _openedPopUps) {
      if (T* found = dynamic_cast<T*>(entry.Get())) {
        popup = found;
        return true;
      }
    }
    return false;
  }
  static const std::vector<engine::Ref<PopUp>>& OpenedPopUps() { return _openedPopUps; }
  // Closes every open popup through its close control, newest first.
  void CloseAllPopUps();
  // A message popup; an empty decline label shows one button. The callback may be null.
  PopUpInfo* ShowMessage(const std::string& title, const std::string& description, const std::string& acceptButton,
                         const std::string& declineButton, PopUp::PopupCompleteCallback callback,
                         engine::Transform* overrideParent = nullptr);
  void OpenSettings(bool menuMode);
  // A fresh chest tooltip listing the rewards at the anchor, moved by the offset.
  void ShowRewardTooltip(const std::vector<QuestRewardDisplayData>& questRewardDisplayData,
                         engine::RectTransform* anchor, engine::Vector2 offset);

  template <class T>
  T* RequestWidget(engine::RectTransform* parent) {
    for (const auto& entry : _widgets) {
      Widget* widget = entry.Get();
      if (!dynamic_cast<T*>(widget)) continue;
      T* copy = engine::Instantiate(static_cast<T*>(widget));
      copy->Request(parent);
      _activeWidgets.emplace_back(copy);
      return copy;
    }
    throw std::runtime_error("There is no Widget of type " + TypeName<T>() +
                             " in the Widget list of UIController. Add it!");
  }
  template <class T>
  bool TryGetWidget(T*& widget) {
    widget = nullptr;
    for (const auto& entry : _activeWidgets) {
      if (T* found = dynamic_cast<T*>(entry.Get())) {
        widget = found;
        return true;
      }
    }
    return false;
  }
  void DiscardWidget(Widget* widget);
  template <class T>
  bool DiscardWidget() {
    T* widget = nullptr;
    if (!TryGetWidget<T>(widget)) return false;
    DiscardWidget(widget);
    return true;
  }
  // The widget operations for scripts, the widget type as a type argument.
  Widget* RequestWidget(const std::vector<const ZibScript::Type*>& typeArguments, engine::RectTransform* parent);
  bool DiscardWidget(const std::vector<const ZibScript::Type*>& typeArguments);

  // ---- HUD and level information ----
  // Writes the moves left; bump pulses the counter.
  void Refresh(bool bump);
  // Rebuilds the goal row from the board's objectives.
  void RefreshObjectives();
  void CleanOldObjectives();
  // The goal tile of that kind, else the top bar's coin icon.
  engine::RectTransform* GetObjectiveRect(TileItem tileItem) const;
  void SetLevelInfo();
  void SetLevelInfo(const std::string& extra);
  void EnableLevelInfo(bool active, bool showHash);

  // ---- screen areas and input ----
  // Everything below the top bar, in screen pixels.
  engine::Rect GetGameplayArea() const;
  engine::Rect GetFooterArea() const;
  // Whether the pointer is over a UI raycast target (true without an event system).
  static bool IsPointerOverUIObject();
  // Whether the click blocker is shown; true adds a request, false releases one.
  bool BlockClick() const;
  void SetBlockClick(bool block);
  int BlockClickRequests() const;

 private:
  static engine::Ref<UIController> _instance;
  bool _initialized = false;
  std::vector<engine::Ref<engine::CanvasScaler>> _canvasScalers;
  engine::Ref<Screen> _mainMenuScreen;
  engine::Ref<Screen> _ingameScreen;
  engine::Ref<Screen> _currentScreen;
  engine::Ref<engine::TextLabel> _movesText;
  engine::Ref<engine::TextLabel> _goalsText;
  engine::Ref<engine::RectTransform> _headerRect;
  engine::Ref<engine::RectTransform> _footerRect;
  engine::Ref<Objectives::ObjectiveDisplay> _objectiveDisplay;
  engine::Ref<engine::Transform> _objectiveDisplayParent;
  engine::Ref<engine::GameObject> _objectiveBGRight;
  engine::Ref<engine::GameObject> _objectiveBGLeft;
  engine::Ref<engine::TextLabel> _levelInfoText;
  engine::Ref<UIBlocker> _blockClickOnScreen;
  engine::Ref<ChestTooltip> _chestTooltip;
  engine::Ref<UIEffects> _uiEffects;
  engine::Ref<UI::TutoHand> _tutoHand;
  std::vector<engine::Ref<Objectives::ObjectiveDisplay>> _objectives;
  engine::Ref<engine::GameObject> _currentObjectiveBGRight;
  engine::Ref<engine::GameObject> _currentObjectiveBGLeft;
  float _lastTimePlayLevelClicked = 0.f;
  bool _showHash = false;
  bool _isIphoneX = false;
  engine::Ref<engine::CanvasScaler> _popupRoot;
  static std::vector<engine::Ref<PopUp>> _openedPopUps;
  std::vector<engine::Ref<PopUp>> _popups;
  std::vector<engine::Ref<Widget>> _widgets;
  std::vector<engine::Ref<Widget>> _activeWidgets;
  engine::EventToken _levelExitedToken;
  bool _levelExitedSubscribed = false;

  engine::Transform* PopupRootTransform() const;
  PopUp* InstantiatePopUpMatching(const std::function<bool(PopUp*)>& isWanted, const std::string& typeName,
                                  engine::Transform* parent);
  void BuildObjectiveRow(const std::vector<std::shared_ptr<Objectives::ObjectiveBase>>& objectives);
  void RegisterCommands();
  void UnsubscribeLevelExited();
  // The class name without its namespace, for the missing-template messages.
  static std::string ShortTypeName(const std::type_info& type);
  template <class T>
  static std::string TypeName() {
    return ShortTypeName(typeid(T));
  }
};

}  // namespace UI

using UI::UIController;
