/*
 * Runs a gate that covers a rectangle of cells until enough items of its colour have been
 * reported. Init sizes the door to its surroundings, colours it and sets the count. Report lowers
 * the count, swings the joint on a hit and calls OpenGate at zero. OpenGate plays the opening in
 * timed stages, or skips them under instant play, and both ways end in UnlockArea, which frees the
 * cells and refreshes the board. _remainingObjective and _opened keep late reports and repeated
 * openings from having an effect.
 */
#include "gameplay/GarageDoorBlocker.h"

#include <algorithm>
#include <string>

#include "board/CellView.h"
#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "gameplay/SortingOrder.h"
#include "gameplay/TiledSurface.h"

namespace Grid {

namespace {

using engine::Vector3;

// Shared id of the four opening tweens; the swing of a hit does not carry it.
constexpr const char* GAMEPLAY = "Gameplay";

// Silent when there is no SoundManager. The hit sound calls the manager itself because it needs
// other arguments.
void Play(const char* name, float volume) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(name, false, volume, 1.f);
}

}  // namespace

// Names are resolved to ids once, at static initialisation. Init sets the size and frame through
// ids, while the tweens in OpenGate pass the property names as strings.
const int GarageDoorBlocker::Size = engine::Shader::PropertyToID("_Size");
const int GarageDoorBlocker::FrameTex = engine::Shader::PropertyToID("_FrameTex");
const int GarageDoorBlocker::Fade = engine::Shader::PropertyToID("_Fade");
const int GarageDoorBlocker::Open = engine::Shader::PropertyToID("_Open");

void GarageDoorBlocker::RemapReferences(const engine::CloneMap& map) {
  map.Remap(_planeOrder);
  map.Remap(_animation);
  map.Remap(_particleSystem);
  map.Remap(_bgColor);
  map.Remap(_text);
  map.Remap(_gatePlane);
  map.Remap(_joint);
}

LevelView* GarageDoorBlocker::Board() const {
  // The board the gate hangs under comes first; the game's current board is only the fallback.
  if (auto* board = gameObject()->GetComponentInParent<LevelView>(true)) return board;
  return GameLevelView();
}

void GarageDoorBlocker::ShowCount() {
  if (engine::TextMesh* text = _text.Get()) text->text = std::to_string(_remainingObjective);
}

void GarageDoorBlocker::Init(const Level::Cell::GateBlocker& blocker, CellView* cell) {
  _blocker = blocker;
  _cell = cell;
  _remainingObjective = blocker.amount;
  _opened = false;
  const int x = cell && cell->Cell ? cell->Cell->Position.x : 0;
  const int y = cell && cell->Cell ? cell->Cell->Position.y : 0;
  const int w = blocker.width, h = blocker.height;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  LevelView* board = Board();
  // Tests the strip of cells just outside one side. Without a board each side counts as empty, so
  // the door overhangs all round.
  auto empty = [board](int sx, int sy, int sw, int sh) { return !board || board->AreaIsEmpty(sx, sy, sw, sh); };
  // Toward the outside of the board the door overhangs; toward other cells it stays inside.
  const float left = empty(x - 1, y, 1, h) ? fx - 0.5f - 0.17f : fx - 0.5f + 0.1f;
  // Cells are centred on whole numbers, hence the half: with x 2 and width 2 the edge is 3.5,
  // moved out to 3.67 beside empty space or in to 3.4 beside cells.
  const float right = empty(x + w, y, 1, h) ? fx + fw - 0.5f + 0.17f : fx + fw - 0.5f - 0.1f;
  // Rows count downward while the y axis points up, so y is negated: y 1 and height 1 put the
  // lower edge at -1.5, then -1.67 or -1.4.
  const float bottom = empty(x, y + h, w, 1) ? -(fy + fh - 0.5f) - 0.17f : -(fy + fh - 0.5f) + 0.1f;
  const float top = empty(x, y - 1, w, 1) ? -(fy - 0.5f) + 0.17f : -(fy - 0.5f) - 0.1f;
  transform()->SetLocalPosition(Vector3((left + right) * 0.5f, (top + bottom) * 0.5f, -0.5f));

  const Level::Cell::TileColorDefinition* colour = nullptr;
  if (GameManager* game = GameManager::Instance()) {
    for (const auto& definition : game->TileColors) {
      // The loop runs on after a match, so the last entry of a colour listed twice would be used.
      if (definition.Color == blocker.objective) colour = &definition;
    }
  }
  if (!colour) {
    engine::Log::Error(engine::Format("The gate at {0} wants the colour {1}, which the colour table lacks: it is drawn "
                                      "without its colour",
                                      cell && cell->Cell ? cell->Cell->ToString() : std::string("?"),
                                      ToString(blocker.objective)));
  }
  const float width = right - left, height = top - bottom;
  if (engine::Transform* plane = _gatePlane.Get()) {
    // The plane is scaled to a tenth of the door's size, 2.34 wide becoming 0.234, while the
    // shader gets the full size in _Size.
    plane->SetLocalScale(Vector3(width * 0.1f, 1.f, height * 0.1f));
    if (auto* renderer = plane->gameObject()->GetComponent<engine::MeshRenderer>()) {
      // Kept because OpenGate later tweens _Fade and _Open on this same material.
      _gateMaterial = renderer->material();
      _gateMaterial->SetVector(Size, engine::Vector4(width, height, 0.f, 0.f));
      if (colour) _gateMaterial->SetTexture(FrameTex, colour->GarageFrame.get());
    }
  }
  if (_bgColor && colour) _bgColor->color = colour->Value;
  ShowCount();
}

void GarageDoorBlocker::Report(int amount, Vector3 fromPos) {
  // An opened gate has a count of 0, so further reports are ignored.
  if (_remainingObjective <= 0) return;
  _remainingObjective -= amount;
  // Stops a swing left from an earlier hit, also when this report opens the gate and no new swing
  // starts.
  if (engine::Transform* joint = _joint.Get()) engine::TweenManager::KillByTarget(joint);
  ShowCount();
  if (_remainingObjective <= 0) {
    Play("LockOpening", 1.f);
    Play("GarageDoorOpening", 0.7f);
    // A report can overshoot: 2 left and 3 reported gives -1. The count is put back to 0 and shown
    // again before the gate opens.
    _remainingObjective = 0;
    ShowCount();
    OpenGate();
    return;
  }
  // The count and its text are already up to date; what follows is only sound, movement and
  // particles.
  if (LevelView::InstantPlay) return;
  if (SoundManager* sound = SoundManager::Instance())
    sound->Play("LockHit", true, 0.05f, engine::Random::Range(0.9f, 1.1f));
  if (engine::Transform* joint = _joint.Get()) {
    // A hit from the left turns the joint by the positive angle; one from the right, or from the
    // same x, by the negative.
    const float angle = fromPos.x < transform()->position().x ? _torqueForce : -_torqueForce;
    joint->SetLocalEulerAngles(Vector3(0.f, 0.f, 0.f));
    engine::Ref<engine::Transform> held(joint);
    // A quick push of 0.2 seconds, then an elastic return of 1.5 seconds started from its
    // completion. The joint is held by reference because it may be gone by then.
    engine::TransformTweens::LocalRotate(joint, Vector3(0.f, 0.f, angle), 0.2f)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete([held, self = engine::Ref<engine::GameObject>(gameObject())] {
          engine::Transform* j = held.Get();
          if (!j) return;
          engine::TransformTweens::LocalRotate(j, Vector3(0.f, 0.f, 0.f), 1.5f)
              .SetEase(engine::Ease::OutElastic)
              .SetLink(self.Get());
        });
  }
  if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
}

void GarageDoorBlocker::OpenGate() {
  // Keeps a second call from replaying the opening and unlocking again; Init clears the flag.
  if (_opened) return;
  // Needed when the gate is opened without Report having counted down, so that later reports stop
  // at their first test.
  _remainingObjective = 0;
  _opened = true;
  if (LevelView::InstantPlay) {
    gameObject()->SetActive(false);
    UnlockArea();
    return;
  }
  // At least 1, since both sizes are divisors in the next step.
  const float w = static_cast<float>(std::max(1, _blocker.width));
  const float h = static_cast<float>(std::max(1, _blocker.height));
  // The larger ratio makes each side grow by 1.2 cells or more: a 2 by 1 gate has ratios 1.6 and
  // 2.2, takes 2.2 and grows to 4.4 by 2.2.
  const float s = std::max((w + 1.2f) / w, (h + 1.2f) / h);
  if (engine::Animation* animation = _animation.Get()) animation->Play("GarageDoor_Open");
  engine::Ref<GarageDoorBlocker> self(this);
  // Counted from this call: the text fades and the door grows from 0.3 seconds, the second stage
  // starts at 0.75, _Fade runs from 1.0 to 1.4, and _Open ends at 1.5, when the gate is hidden.
  LevelView::DelayedCall(
      0.3f,
      [self, s] {
        GarageDoorBlocker* gate = self.Get();
        if (!gate) return;
        engine::GameObject* go = gate->gameObject();
        if (engine::TextMesh* text = gate->_text.Get()) {
          engine::RenderTweens::Color(text, engine::Color(1.f, 1.f, 1.f, 0.f), 0.5f)
              .From(engine::Color::white)
              .SetEase(engine::Ease::OutQuad)
              .SetId(GAMEPLAY);
        }
        engine::TransformTweens::Scale(gate->transform(), s, 1.f).SetEase(engine::Ease::InOutQuad).SetLink(go).SetId(GAMEPLAY);
        if (engine::Material* door = gate->_gateMaterial) {
          engine::RenderTweens::Float(door, "_Fade", 0.f, 0.4f).From(1.f).SetDelay(0.7f).SetLink(go).SetId(GAMEPLAY);
        }
        // This delay starts inside the first callback, so the two add up to 0.75 seconds.
        LevelView::DelayedCall(
            0.45f,
            [self] {
              GarageDoorBlocker* g = self.Get();
              if (!g) return;
              if (SortingOrder* order = g->_planeOrder.Get()) order->SetOrder(1, "Pipes");
              engine::GameObject* object = g->gameObject();
              engine::Ref<engine::GameObject> held(object);
              // Holds a reference, not the raw pointer, because the tween calls it 0.75 seconds
              // later.
              auto hide = [held] {
                if (engine::GameObject* o = held.Get()) o->SetActive(false);
              };
              if (engine::Material* door = g->_gateMaterial) {
                engine::RenderTweens::Float(door, "_Open", 1.f, 0.75f)
                    .From(0.f)
                    .SetEase(engine::Ease::InOutQuad)
                    .SetLink(object)
                    .SetId(GAMEPLAY)
                    .OnComplete(hide);
              } else {
                // Without a material there is no tween whose end could hide the gate, so it is
                // hidden at once.
                hide();
              }
              // Called as the door starts to open, not when it has finished: with a material, the
              // cells are free 0.75 seconds before the gate disappears.
              g->UnlockArea();
            },
            go);
      },
      gameObject());
}

void GarageDoorBlocker::UnlockArea() {
  LevelView* board = Board();
  if (!board) return;
  CellView* anchor = _cell.Get();
  const int x = anchor && anchor->Cell ? anchor->Cell->Position.x : 0;
  const int y = anchor && anchor->Cell ? anchor->Cell->Position.y : 0;
  // The anchor is the corner with the lowest x and y: at (2, 1) a gate 2 wide and 3 high frees
  // columns 2 to 3 and rows 1 to 3. Positions without a cell are skipped.
  for (int cx = x; cx < x + _blocker.width; ++cx) {
    for (int cy = y; cy < y + _blocker.height; ++cy) {
      if (CellView* cell = board->GetCellAtPosition(cx, cy)) cell->SetAreaLocked(false);
    }
  }
  // Everything from here on comes after the loop, so surfaces, border, flow and hint are worked
  // out with the whole area unlocked rather than part of it.
  if (::TiledSurface* above = board->AboveSurface.Get()) above->Refresh();
  if (::TiledSurface* ice = board->AbovePUSurface.Get()) ice->Refresh();
  board->UpdateBorderMesh();
  board->ComputeFlow();
  board->ResetHint();
}

}  // namespace Grid
