/*
 * Holds one subscription to the match event of the visual on the same object. When it fires, the
 * object is hidden and the remembered piece flies off.
 */
#include "gameplay/FlyVisual.h"

#include "engine/GameObject.h"
#include "gameplay/SpriteVisual.h"

void FlyVisual::OnDestroy() { Unbind(); }

void FlyVisual::Unbind() {
  if (SpriteVisual* visual = _bound.Get()) visual->OnMatched.Unsubscribe(_token);
  _bound.Reset();
}

void FlyVisual::Bind(std::function<void()> onMatched) {
  // Runs before the lookup, so the old binding goes even when no visual is found.
  Unbind();
  auto* visual = gameObject()->GetComponent<SpriteVisual>();
  if (!visual) return;
  _bound = visual;
  _token = visual->OnMatched.Subscribe(std::move(onMatched), this);
}

void FlyVisual::Init(Grid::Item* item) {
  _item = Grid::ItemHandle(item);
  engine::Ref<FlyVisual> self(this);
  Bind([self] {
    FlyVisual* fly = self.Get();
    if (!fly) return;
    fly->gameObject()->SetActive(false);
    if (Grid::Item* piece = fly->_item.Get()) piece->FlyToObjective(nullptr, false);
  });
}
