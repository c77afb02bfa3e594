#pragma once
// Runs an AnimatorController on its object: each layer plays one state's clip, later layers
// over earlier ones; parameters (floats, ints, bools, triggers) drive the transitions, and the
// clips' events call named methods (AnimationEventTable).

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/NotCopied.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.f;  // grows past 1 as a looping state repeats
  float length = 0.f;
  float speed = 1.f;
  bool loop = false;
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  enum class UpdateMode { Normal, UnscaledTime };

  Animator() = default;
  // A copy takes the controller and settings, not the running state.
  Animator(const Animator& other) = default;

  AnimatorControllerPtr runtimeAnimatorController;
  float speed = 1.f;
  UpdateMode updateMode = UpdateMode::Normal;
  // Off: an object that is disabled and enabled again starts over from the default states.
  bool keepAnimatorStateOnDisable = false;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Switches a layer (-1: the first layer that has the state) to a state at a normalised
  // time; the default keeps the time when the state already plays, else starts at 0.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
  bool HasState(int layer, const std::string& stateName) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const { return static_cast<int>(_layers.size()); }
  int GetLayerIndex(const std::string& layerName) const;

  // Back to the controller's defaults: parameters and each layer's default state.
  void Rebind();
  // Advances by dt seconds: time, transitions, events, then the clips are applied.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float value = 0.f;  // bools and triggers as 0/1
  };
  struct LayerState {
    int state = -1;
    float time = 0.f;  // seconds since the state started
    bool fresh = true;  // no time has passed since entering it
  };
  NotCopied<std::map<std::string, Param>> _params;
  NotCopied<std::vector<LayerState>> _layers;
  NotCopied<AnimatorControllerPtr> _bound;
  NotCopied<bool> _rebindOnEnable{false};

  void EnsureBound();
  Param* Find(const std::string& name, AnimatorControllerParameterType type, const char* what);
  const Param* Find(const std::string& name, AnimatorControllerParameterType type) const;
  int StateIndex(int layer, const std::string& name) const;
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  void Enter(int layer, int state, float normalizedTime);
  bool TryTransition(int layer);
  void ApplyLayer(int layer);
};

}  // namespace engine
