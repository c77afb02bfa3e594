// Hints and shuffles. The fill already needs the ordinary hint search; revealing hints, the
// thorough search and the shuffles come with the rest of the hint rules.
#include "board/CellView.h"
#include "board/Hint.h"
#include "board/Item.h"
#include "board/LevelView.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"
#include "frame/Save.h"

namespace Grid {

void LevelView::FindBestHint(bool superHint) {
  if (_hints._bestHint) _hints._bestHint->Release();
  _hints._bestHint = nullptr;
  UpdateMatchingClusters(false);
  if (superHint) engine::Log::Info("The thorough hint search is not built yet: the ordinary one answers");
  const std::optional<Rules::HintChoice> choice = Rules::FindBestHint(_clusters.kinds, _clusters.clusters);
  if (!choice || !_scene._cells) return;
  const int height = _scene._cells->height;
  Hint* hint = Hint::New();
  hint->Cluster = GetCellView(choice->cell / height, choice->cell % height);
  hint->Score = choice->score;
  _hints._bestHint = hint;
}

void LevelView::ResetHint() {
  if (_hints._bestHint && !_hints._hintRevealTween.IsActive()) {
    if (CellView* cell = _hints._bestHint->Cluster) {
      cell->ForEachClusterCell([](CellView* c) {
        if (c->CurrentItem) c->CurrentItem->SetHintHighLighted(false);
      });
    }
    _hints._bestHint->Release();
    _hints._bestHint = nullptr;
  }
  _hints._hintRevealTween.Kill();
  _hints._hintRevealTween = engine::Tween();
  _hints._hintsComputed = false;
  _hints._lastHintResetTime = engine::Time::time();
}

void LevelView::RefreshHint() {
  ResetHint();
  UpdateHint();
  GameManager* game = GameManager::Instance();
  const bool active = game && game->Save() ? game->Save()->HintsActive : true;
  if (!_hints._bestHint || !active || !HintEnabled) return;
  engine::Ref<LevelView> self(this);
  _hints._hintRevealTween = engine::TweenManager::DelayedCall(1.f, [self] {
    LevelView* board = self.Get();
    if (!board) return;
    board->_hints._hintRevealTween = engine::Tween();
    CellView* cell = board->_hints._bestHint ? board->_hints._bestHint->Cluster : nullptr;
    if (!cell) return;
    cell->ForEachClusterCell([](CellView* c) {
      if (c->CurrentItem) c->CurrentItem->SetHintHighLighted(true);
    });
  });
  _hints._hintRevealTween.SetLink(gameObject());
}

void LevelView::ResetRefreshHintTween() {
  _hints._refreshHintTween.Kill();
  _hints._refreshHintTween = engine::Tween();
}

void LevelView::UpdateHint() {
  if (!_load._level) return;
  FindBestHint(_load._level->SuperHints);
  _hints._hintsComputed = true;
  if (!_hints._bestHint) engine::Log::Info("No move on the board; shuffles are not built yet");
}

void LevelView::ShuffleBoard() { engine::Log::Info("Shuffling the board is not built yet"); }

void LevelView::ListAllMoves() const { engine::Log::Info("Listing the moves is not built yet"); }

bool LevelView::LevelHasColorItem() const {
  if (!_scene._cells) return false;
  for (const auto& cell : _scene._cells->cells) {
    const CellView* c = cell.Get();
    if (c && c->CurrentItem && ExtensionMethods::IsNonRandomColor(c->CurrentItem->GetTileItem())) return true;
  }
  return false;
}

}  // namespace Grid
