/*
 * Runs a controller's state machine, with one current state per layer and parameters shared by all
 * layers. Rebind builds _params and _layers from the controller and remembers it in _bound; each
 * Advance then moves the state times, fires events, tries a transition and samples the result. The
 * setters, Play and Advance first check for a changed controller, while the const getters read
 * whatever was bound last.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void Animator::EnsureBound() {
  if (_bound != runtimeAnimatorController) Rebind();
}

// Starts over: parameters return to their defaults and each layer to its default state. Without a
// controller both containers stay empty, so getters return 0 or false.
void Animator::Rebind() {
  _bound = runtimeAnimatorController;
  _params.clear();
  _layers.clear();
  if (!_bound) return;
  for (const auto& p : _bound->parameters) {
    // Every type is stored as a float, which lets ConditionsHold compare them alike. Bools become
    // 1 or 0, and triggers start unset at 0.
    float v = p.type == AnimatorControllerParameterType::Float ? p.defaultFloat
              : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt)
              : p.type == AnimatorControllerParameterType::Bool ? (p.defaultBool ? 1.f : 0.f)
                                                                : 0.f;
    _params[p.name] = Param{p.type, v};
  }
  // Sized before the loop because Enter and ApplyLayer index into _layers.
  _layers.resize(_bound->layers.size());
  for (int l = 0; l < static_cast<int>(_layers.size()); ++l) {
    const auto& layer = _bound->layers[static_cast<std::size_t>(l)];
    int state = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : StateIndex(l, layer.defaultState);
    // A default state name that matches nothing falls back to the first state. Only a layer
    // without states keeps -1, which the other methods take as nothing to play.
    if (state < 0 && !layer.states.empty()) state = 0;
    Enter(l, state, 0.f);
    // Shows the state's first frame now rather than at the next Advance.
    ApplyLayer(l);
  }
}

// The type must match as well as the name: SetFloat on an Int parameter warns and changes nothing.
// The pointer leads into _params and is valid only until the next Rebind.
Animator::Param* Animator::Find(const std::string& name, AnimatorControllerParameterType type, const char* what) {
  EnsureBound();
  auto it = _params.find(name);
  if (it == _params.end() || it->second.type != type) {
    Log::Warning(std::string("Animator: ") + what + " parameter '" + name + "' does not exist" +
                 (gameObject() ? " on " + gameObject()->name : std::string()));
    return nullptr;
  }
  return &it->second;
}

// Being const it cannot bind a new controller, and it reports a missing parameter by null without
// a warning.
const Animator::Param* Animator::Find(const std::string& name, AnimatorControllerParameterType type) const {
  auto it = _params.find(name);
  return it == _params.end() || it->second.type != type ? nullptr : &it->second;
}

// The trigger stays set across frames until a transition uses it, ResetTrigger clears it or a
// Rebind resets it.
void Animator::SetTrigger(const std::string& name) {
  if (Param* p = Find(name, AnimatorControllerParameterType::Trigger, "trigger")) p->value = 1.f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = Find(name, AnimatorControllerParameterType::Trigger, "trigger")) p->value = 0.f;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = Find(name, AnimatorControllerParameterType::Bool, "bool")) p->value = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = Find(name, AnimatorControllerParameterType::Bool);
  return p && p->value != 0.f;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = Find(name, AnimatorControllerParameterType::Float, "float")) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = Find(name, AnimatorControllerParameterType::Float);
  return p ? p->value : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Param* p = Find(name, AnimatorControllerParameterType::Int, "int")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = Find(name, AnimatorControllerParameterType::Int);
  return p ? static_cast<int>(p->value) : 0;
}

// Returns the first match, or -1 when nothing is bound or the layer is out of range, so callers
// may pass an unchecked layer.
int Animator::StateIndex(int layer, const std::string& name) const {
  if (!_bound || layer < 0 || layer >= static_cast<int>(_bound->layers.size())) return -1;
  const auto& states = _bound->layers[static_cast<std::size_t>(layer)].states;
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (states[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

bool Animator::HasState(int layer, const std::string& stateName) const { return StateIndex(layer, stateName) >= 0; }

int Animator::GetLayerIndex(const std::string& layerName) const {
  if (!_bound) return -1;
  for (int i = 0; i < static_cast<int>(_bound->layers.size()); ++i)
    if (_bound->layers[static_cast<std::size_t>(i)].name == layerName) return i;
  return -1;
}

// Needs a valid layer, and a state that is valid or -1. It only sets the state and its time;
// callers use ApplyLayer to show it. fresh makes the next Advance include events at time 0.
void Animator::Enter(int layer, int state, float normalizedTime) {
  LayerState& ls = _layers[static_cast<std::size_t>(layer)];
  ls.state = state;
  ls.fresh = true;
  ls.time = 0.f;
  if (state >= 0) {
    const auto& st = _bound->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    float len = st.clip ? st.clip->length() : 0.f;
    // Converts a share of the clip into seconds: 0.25 of a 2 second clip is 0.5. Without a clip
    // the time is 0.
    ls.time = normalizedTime * len;
  }
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  EnsureBound();
  // A negative layer means the first one that has the state. If none has it, layer stays negative
  // and StateIndex returns -1, which leads to the warning.
  if (layer < 0) {
    for (int l = 0; l < layerCount() && layer < 0; ++l)
      if (HasState(l, stateName)) layer = l;
  }
  int state = StateIndex(layer, stateName);
  if (state < 0) {
    Log::Warning("Animator: state '" + stateName + "' could not be found" +
                 (gameObject() ? " on " + gameObject()->name : std::string()));
    return;
  }
  // An infinite normalizedTime lets a state that is already current go on from where it is and
  // starts a different one at 0. A finite value restarts even the current state.
  bool keep = std::isinf(normalizedTime) && _layers[static_cast<std::size_t>(layer)].state == state;
  if (!keep) Enter(layer, state, std::isinf(normalizedTime) ? 0.f : normalizedTime);
  ApplyLayer(layer);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!_bound || layer < 0 || layer >= static_cast<int>(_layers.size())) return info;
  const LayerState& ls = _layers[static_cast<std::size_t>(layer)];
  if (ls.state < 0) return info;
  const auto& st = _bound->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(ls.state)];
  info.name = st.name;
  info.length = st.clip ? st.clip->length() : 0.f;
  // The time is not wrapped, so a looping 2 second clip reads 2.5 after 5 seconds: two full cycles
  // and a half.
  info.normalizedTime = info.length > 0.f ? ls.time / info.length : 0.f;
  info.speed = st.speed;
  info.loop = st.clip && st.clip->isLooping();
  return info;
}

// All conditions must hold, and an empty list does. An unknown parameter fails the transition
// whatever the mode, even IfNot.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = _params.find(c.parameter);
    if (it == _params.end()) return false;
    float v = it->second.value;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0.f; break;
      case AnimatorConditionMode::IfNot: ok = v == 0.f; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Tries the transitions in their listed order and takes the first that qualifies, so order is
// priority. At most one is taken per call.
bool Animator::TryTransition(int layer) {
  const auto& def = _bound->layers[static_cast<std::size_t>(layer)];
  LayerState& ls = _layers[static_cast<std::size_t>(layer)];
  if (ls.state < 0) return false;
  const AnimatorState& current = def.states[static_cast<std::size_t>(ls.state)];
  for (const AnimatorStateTransition& t : def.transitions) {
    // An empty from matches any state. The next line then keeps such a transition from re-entering
    // its own target unless that is allowed.
    if (!t.from.empty() && t.from != current.name) continue;
    if (t.from.empty() && t.to == current.name && !t.canTransitionToSelf) continue;
    // Neither a condition nor an exit time: it would fire every frame.
    if (t.conditions.empty() && !t.hasExitTime) continue;
    if (t.hasExitTime) {
      float len = current.clip ? current.clip->length() : 0.f;
      // A state without a clip, or with one of length 0, counts as finished. Otherwise an exit
      // time of 0.75 on a 2 second clip is reached at 1.5 seconds, and as the time is unwrapped it
      // stays reached in later loops.
      float normalized = len > 0.f ? ls.time / len : 1.f;
      if (normalized < t.exitTime) continue;
    }
    if (!ConditionsHold(t)) continue;
    int to = StateIndex(layer, t.to);
    if (to < 0) {
      Log::Warning("Animator: transition to missing state '" + t.to + "'");
      continue;
    }
    // Triggers are used up only once the target is known to exist, so a transition that cannot be
    // taken leaves them set. Layers handled later in the same Advance already see them cleared.
    for (const AnimatorCondition& c : t.conditions) {
      auto it = _params.find(c.parameter);
      if (it != _params.end() && it->second.type == AnimatorControllerParameterType::Trigger) it->second.value = 0.f;
    }
    Enter(layer, to, t.offset);
    return true;
  }
  return false;
}

// Layers are sampled in index order without blending, so where two drive the same property the
// later one is applied last.
void Animator::ApplyLayer(int layer) {
  const LayerState& ls = _layers[static_cast<std::size_t>(layer)];
  if (ls.state < 0 || !gameObject()) return;
  const auto& st = _bound->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(ls.state)];
  if (st.clip) st.clip->Sample(gameObject(), st.clip->WrapTime(ls.time));
}

void Animator::Advance(float dt) {
  EnsureBound();
  if (!_bound) return;
  dt *= speed;
  for (int l = 0; l < static_cast<int>(_layers.size()); ++l) {
    AnimatorControllerPtr bound = _bound;  // events may rebind
    if (_layers[static_cast<std::size_t>(l)].state < 0) continue;
    int state = _layers[static_cast<std::size_t>(l)].state;
    const AnimatorState& st = bound->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(state)];
    LayerState& ls = _layers[static_cast<std::size_t>(l)];
    float from = ls.fresh ? -1.f : ls.time;
    // Both speeds multiply: dt 0.1 with an animator speed of 2 and a state speed of 0.5 moves the
    // state by 0.1.
    ls.time += dt * st.speed;
    ls.fresh = false;
    if (st.clip) st.clip->FireEvents(gameObject(), from, ls.time);
    // A handler that switched controllers has caused _layers to be rebuilt, so ls and the loop's
    // indices no longer apply.
    if (_bound != bound || !Alive(gameObject())) return;
    // Runs after the events, so the old state's events are not lost, and before sampling, so this
    // frame already shows the new state.
    TryTransition(l);
    ApplyLayer(l);
  }
}

void Animator::Awake() { Rebind(); }

void Animator::OnEnable() {
  // The reset waits until the component is enabled again, so parameters and state can still be
  // read while it is disabled.
  if (_rebindOnEnable) Rebind();
  _rebindOnEnable = false;
}

void Animator::OnDisable() { _rebindOnEnable = !keepAnimatorStateOnDisable; }

void Animator::Update() {
  Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
