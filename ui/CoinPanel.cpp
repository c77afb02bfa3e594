/*
 * Writes the soft currency balance into a label and shows or hides the object it sits on. Showing
 * refreshes the text once; nothing here follows later balance changes, so callers run UpdateCoin
 * or TweenValue for that.
 */
#include "ui/CoinPanel.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/TextLabel.h"
#include "engine/tween/TweenManager.h"
#include "frame/CurrencyManager.h"
#include "frame/GameManager.h"
#include "ui/UITool.h"

namespace UI {

void CoinPanel::Awake() {
  if (!isShown) Hide();
}

void CoinPanel::Start() { Show(); }

void CoinPanel::Show() {
  gameObject()->SetActive(true);
  UpdateCoin();
}

void CoinPanel::Hide() { gameObject()->SetActive(false); }

void CoinPanel::UpdateCoin() {
  engine::TextLabel* text = CoinText.Get();
  if (!text) return;
  GameManager* game = GameManager::Instance();
  ::CurrencyManager* currency = game ? game->CurrencyManager.Get() : nullptr;
  // Without a game or currency manager the label gets a formatted zero.
  text->text = currency ? currency->softCurrency.GetAmountString() : UITool::GetCurrencyFormatString(0);
}

engine::Tween CoinPanel::TweenValue(int from, int to, float time) {
  // The callback captures the label reference instead of the panel and checks it on every step.
  engine::Ref<engine::TextLabel> label(CoinText);
  return engine::TweenManager::Value(static_cast<float>(from), static_cast<float>(to), time, [label](float v) {
           if (engine::TextLabel* text = label.Get()) {
             // Rounds to the nearest coin: 2.6 shows 3, where a plain cast would show 2.
             text->text = UITool::GetCurrencyFormatString(static_cast<int>(std::lround(v)));
           }
         }).SetEase(engine::Ease::Linear);
}

void CoinPanel::RemapReferences(const engine::CloneMap& map) { map.Remap(CoinText); }

}  // namespace UI
