/*
 * Runs the surface's waves as tween sequences and hands their current values to its material.
 * Bounce adds a shared record to Bounces, the sequence writes the strength into it and marks the
 * grid dirty, and LateUpdate picks the slot variant and uploads the vectors. A sequence that
 * completes removes its own record. Awake has to find the material first, since LateUpdate uploads
 * nothing without one.
 */
#include "gameplay/BlobGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Shader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace Grid {

namespace {

// The ids are looked up once and kept. Property names count from 1, so slot 0 is "_Bounce1" and
// slot 15 is "_Bounce16".
const int* SlotIds() {
  static int ids[BlobGrid::MAX_BOUNCES];
  static bool made = false;
  if (!made) {
    for (int i = 0; i < BlobGrid::MAX_BOUNCES; ++i) ids[i] = engine::Shader::PropertyToID("_Bounce" + std::to_string(i + 1));
    made = true;
  }
  return ids;
}

const char* const KEYWORDS[] = {"BOUNCE_1", "BOUNCE_2", "BOUNCE_4", "BOUNCE_8", "BOUNCE_16"};

}  // namespace

void BlobGrid::Awake() {
  if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) BlobMaterial = renderer->material();
  if (BlobMaterial) {
    // Starting with every keyword off matches the initial _bounceCount of 0.
    for (const char* keyword : KEYWORDS) BlobMaterial->DisableKeyword(keyword);
  }
}

// Rounds up to the next variant: 3 gives 4, 5 gives 8, 9 gives 16. Anything above 16 stays at 16
// and a negative count becomes 0.
int BlobGrid::toVariant(int count) {
  if (count <= 1) return std::max(count, 0);
  if (count == 2) return 2;
  if (count <= 4) return 4;
  if (count <= 8) return 8;
  return 16;
}

void BlobGrid::SetBounceCount(int count) {
  const int variant = toVariant(count);
  if (variant == _bounceCount) return;
  _bounceCount = variant;
  if (BlobMaterial) {
    // All keywords go off before one comes on, so two variants are never enabled together.
    for (const char* keyword : KEYWORDS) BlobMaterial->DisableKeyword(keyword);
    if (variant > 0) BlobMaterial->EnableKeyword("BOUNCE_" + std::to_string(variant));
  }
  // A larger variant has slots that were not written before, so a change of variant forces an
  // upload.
  _isDirty = true;
}

void BlobGrid::Bounce(engine::Vector2 position, float radius, float strength, float impact, int bounces, float decay,
                      float timeDecay, int limit) {
  // A wave over the limit is dropped, not queued.
  if (static_cast<int>(Bounces.size()) >= limit) return;
  auto wave = std::make_shared<BounceParams>();
  wave->Pos = position;
  wave->Radius = radius;
  wave->Strength = 0.f;
  engine::Ref<BlobGrid> self(this);
  auto write = [self, wave](float value) {
    wave->Strength = value;
    if (BlobGrid* grid = self.Get()) grid->_isDirty = true;
  };
  // The wave swings with falling height and changing sign. With strength 1, impact 1, bounces 3,
  // decay 0.5 and timeDecay 0.8 it goes to 1 in 0.3 seconds, to -0.5 in 0.8, to 0.25 in 0.64 and
  // to 0 in 0.512.
  engine::Sequence timeline = engine::TweenManager::CreateSequence();
  timeline.Append(engine::TweenManager::Value(0.f, strength, 0.3f * impact, write).SetEase(engine::Ease::OutQuad));
  float last = strength;
  for (int m = 1; m <= bounces - 1; ++m) {
    const float next = -decay * last;
    timeline.Append(engine::TweenManager::Value(last, next, impact * std::pow(timeDecay, static_cast<float>(m)), write)
                        .SetEase(engine::Ease::InOutQuad));
    last = next;
  }
  const float settle = bounces < 2 ? impact * timeDecay : impact * std::pow(timeDecay, static_cast<float>(bounces));
  timeline.Append(engine::TweenManager::Value(last, 0.f, settle, write).SetEase(engine::Ease::InOutQuad));
  // Linked: a grid destroyed mid-wave takes its waves with it.
  timeline.SetLink(gameObject()).OnComplete([self, wave] {
    BlobGrid* grid = self.Get();
    if (!grid) return;
    auto& list = grid->Bounces;
    // The record is found by its pointer, not by an index, because LateUpdate may have reordered
    // the list.
    list.erase(std::remove(list.begin(), list.end(), wave), list.end());
    grid->_isDirty = true;
  });
  Bounces.push_back(wave);
}

void BlobGrid::LateUpdate() {
  SetBounceCount(static_cast<int>(Bounces.size()));
  // With no waves left there is nothing to upload: SetBounceCount has already switched the
  // keywords off.
  if (!_isDirty || Bounces.empty() || !BlobMaterial) return;
  const int live = static_cast<int>(Bounces.size());
  // The strongest waves take the slots when there are more waves than slots.
  if (live > _bounceCount) {
    // Strengths swing below zero, so their size is compared. Of 20 waves the 16 largest are
    // uploaded, and the rest stay in the list.
    std::stable_sort(Bounces.begin(), Bounces.end(),
                     [](const auto& a, const auto& b) { return std::fabs(a->Strength) > std::fabs(b->Strength); });
  }
  const int* ids = SlotIds();
  for (int i = 0; i < _bounceCount; ++i) {
    // Slots beyond the live waves get a distant wave of strength 0. Five waves use the variant of
    // 8, so slots 5 to 7 are filled this way instead of keeping old values.
    const engine::Vector4 value = i < live ? Bounces[static_cast<size_t>(i)]->toVector4() : nullBounce.toVector4();
    BlobMaterial->SetVector(ids[i], value);
  }
  _isDirty = false;
}

}  // namespace Grid
