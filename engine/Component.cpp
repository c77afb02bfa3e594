/*
 * Ties a component to its GameObject and tells the World which per-frame callbacks it needs. A
 * callback is unlisted when its empty default is reached or when the component declares it idle;
 * an idle one comes back through WakeCallback. SetEnabled hands activation to the GameObject, and
 * routines run under RoutineRunner with the component as owner.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

void Component::Attach(GameObject* owner) {
  _gameObject = owner;
  // Like the object's own name, for logs and lookups that read a component's name.
  if (owner && name.empty()) name = owner->name;
}

bool Component::CompareTag(const std::string& tag) const { return _gameObject && _gameObject->tag == tag; }


bool Component::isActiveAndEnabled() const {
  return _enabled && _gameObject && _gameObject->activeInHierarchy() && !IsDestroyed();
}

void Component::DefaultReached(std::uint8_t callback) {
  if (State().emptyCallbacks & callback) return;
  State().emptyCallbacks |= callback;
  World::RunStateChanged();
  World::Unlist(this, callback);
}

void Component::IdleCallback(std::uint8_t callback) {
  if (_state.idleCallbacks & callback) return;
  _state.idleCallbacks |= callback;
  World::Unlist(this, callback);
}

void Component::WakeCallback(std::uint8_t callback) {
  if (!(_state.idleCallbacks & callback)) return;
  _state.idleCallbacks &= static_cast<std::uint8_t>(~callback);
  World::Relist(this);
}

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  World::HierarchyChanged(_gameObject ? _gameObject->transform() : nullptr);
  // A component without an object, or on its way out, gets no activation or deactivation from
  // here.
  if (!_gameObject || IsDestroyed() || _state.destroying) return;
  if (value) {
    // On an inactive object only the flag and the World notice take effect.
    if (_gameObject->activeInHierarchy()) _gameObject->ActivateComponent(this);
  } else {
    _gameObject->DeactivateComponent(this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
  // Emptied so the caller's handle no longer refers to the stopped routine.
  handle = RoutineHandle();
}

void Component::StopAllRoutines() { RoutineRunner::StopOwner(this); }

}  // namespace engine
