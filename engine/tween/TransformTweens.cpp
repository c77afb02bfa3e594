/*
 * Builds tweens that move, turn and scale a transform, each ending in TweenManager::CreateTween
 * with a plugin and then tagged with the transform as target. Plain moves, scales and rotations
 * use ObjectValuePlugin with a getter and a setter. Punches, shakes and paths use plugins defined
 * here, which read the transform in Startup and write an absolute value in each Apply, so Startup
 * has to come first. A Channel value selects the property, and ReadVector and WriteVector turn it
 * into the matching transform call.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

namespace {

enum class Channel { Position, LocalPosition, LocalScale, Rotation, LocalRotation, LocalEuler, Euler };

// LocalEuler is served by the default branch, here and in WriteVector. The two switches must stay
// matched, since a tween reads its start through one and writes through the other.
Vector3 ReadVector(Transform* t, Channel channel) {
  switch (channel) {
    case Channel::Position: return t->position();
    case Channel::LocalPosition: return t->localPosition();
    case Channel::LocalScale: return t->localScale();
    case Channel::Euler: return t->eulerAngles();
    default: return t->localEulerAngles();
  }
}

void WriteVector(Transform* t, Channel channel, const Vector3& v) {
  switch (channel) {
    case Channel::Position: t->SetPosition(v); break;
    case Channel::LocalPosition: t->SetLocalPosition(v); break;
    case Channel::LocalScale: t->SetLocalScale(v); break;
    case Channel::Euler: t->SetEulerAngles(v); break;
    default: t->SetLocalEulerAngles(v); break;
  }
}

// Offsets around the rest value read at start: punches and shakes.
class OffsetPlugin : public TweenPlugin {
 public:
  OffsetPlugin(Transform* transform, Channel channel) : _transform(transform), _channel(channel) {}
  bool TargetGone() const override { return !_transform; }
  void Startup() override {
    // Read here and not in the constructor, so a punch that starts after a delay swings around the
    // value the transform holds by then.
    if (Transform* t = _transform.Get()) _rest = ReadVector(t, _channel);
  }
  void Apply(float t, int loop) override {
    (void)loop;
    // Adding to the stored rest value, not to the current one, keeps steps from piling up, and a
    // zero offset puts the transform back exactly. Other writes to this channel are overwritten
    // while the tween runs.
    if (Transform* tr = _transform.Get()) WriteVector(tr, _channel, _rest + Offset(t));
  }

 protected:
  virtual Vector3 Offset(float t) const = 0;

 private:
  Ref<Transform> _transform;
  Channel _channel;
  Vector3 _rest;
};

// Multiplies the whole punch vector by one wave value, so the axes swing in step and keep their
// proportions.
class PunchPlugin final : public OffsetPlugin {
 public:
  PunchPlugin(Transform* transform, Channel channel, const Vector3& punch, int vibrato, float elasticity)
      : OffsetPlugin(transform, channel), _punch(punch), _vibrato(vibrato), _elasticity(elasticity) {}

 protected:
  Vector3 Offset(float t) const override { return _punch * TransformTweens::PunchWave(t, _vibrato, _elasticity); }

 private:
  Vector3 _punch;
  int _vibrato;
  float _elasticity;
};

class ShakePlugin final : public OffsetPlugin {
 public:
  ShakePlugin(Transform* transform, Channel channel, float duration, const Vector3& strength, int vibrato,
              float randomness, bool fadeOut)
      : OffsetPlugin(transform, channel) {
    // Drawn now, so every loop of an endless shake repeats the same jolts.
    const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // Vibrato 10 over 0.5 seconds gives 5 jolts; the two extra keys are the zeros at the start and
    // end, making 7.
    _keys.reserve(static_cast<std::size_t>(shakes + 2));
    _keys.push_back(Vector3::zero);
    float angle = Random01() * 360.f;
    for (int k = 0; k < shakes; ++k) {
      // With 5 jolts the factors are 1, 0.8, 0.6, 0.4 and 0.2. The last jolt still moves; the
      // closing zero key brings the rest.
      float fade = fadeOut ? static_cast<float>(shakes - k) / static_cast<float>(shakes) : 1.f;
      float radians = angle * Mathf::Deg2Rad;
      // The angle turns in the x and y plane, and z borrows the sine, so z always moves together
      // with y.
      _keys.push_back(Vector3(strength.x * std::cos(radians), strength.y * std::sin(radians),
                              strength.z * std::sin(radians)) *
                      fade);
      // Half a turn sends the next jolt to roughly the opposite side. With randomness 90 the added
      // turn lies between 90 and 270 degrees; with 0 the jolts alternate along one line.
      angle += 180.f + (Random01() * 2.f - 1.f) * randomness;
    }
    _keys.push_back(Vector3::zero);
  }

 protected:
  Vector3 Offset(float t) const override {
    // An ease that overshoots can pass values outside 0 to 1. They give no offset, and a negative
    // one never reaches the cast to an unsigned index below.
    if (t <= 0.f || t >= 1.f) return Vector3::zero;
    const float scaled = t * static_cast<float>(_keys.size() - 1);
    // Seven keys make six equal segments: t = 0.25 scales to 1.5, so k is 1 and s is 0.5, halfway
    // between keys 1 and 2. The cap guarantees that key k + 1 exists.
    const std::size_t k = std::min(static_cast<std::size_t>(scaled), _keys.size() - 2);
    const float s = scaled - static_cast<float>(k);
    return _keys[k] + (_keys[k + 1] - _keys[k]) * s;
  }

 private:
  // The remainder is at most 99999, so the result stays below 1.
  static float Random01() { return static_cast<float>(TweenManager::NextRandom() % 100000u) / 100000.f; }

  std::vector<Vector3> _keys;
};

// Holds the waypoints until Startup, because the path's first point is wherever the transform is
// at that moment.
class PathPlugin final : public TweenPlugin {
 public:
  PathPlugin(Transform* transform, Channel channel, std::vector<Vector3> waypoints, PathType type, int resolution)
      : _transform(transform), _channel(channel), _waypoints(std::move(waypoints)), _type(type), _resolution(resolution) {}
  bool TargetGone() const override { return !_transform; }
  void Startup() override {
    Transform* t = _transform.Get();
    if (!t) return;
    std::vector<Vector3> points;
    points.reserve(_waypoints.size() + 1);
    points.push_back(ReadVector(t, _channel));
    // Copied, not moved, so the stored waypoints remain complete after the path is built.
    points.insert(points.end(), _waypoints.begin(), _waypoints.end());
    _path = TweenPath(std::move(points), _type, _resolution);
  }
  void Apply(float t, int loop) override {
    (void)loop;
    // Unlike the offset plugins, this writes the path point itself, with no rest value added.
    if (Transform* tr = _transform.Get()) WriteVector(tr, _channel, _path.Evaluate(t));
  }

 private:
  Ref<Transform> _transform;
  Channel _channel;
  std::vector<Vector3> _waypoints;
  PathType _type;
  int _resolution;
  TweenPath _path;
};

Transform* Checked(Transform* transform) {
  if (!transform) throw std::invalid_argument("Tween target transform is null");
  return transform;
}

// CreateTween is given only the plugin and the duration, so the target is set here. Without it,
// TweenManager::KillByTarget could not find the tween by its transform.
Tween Targeted(Tween tween, Transform* transform) { return tween.SetTarget(transform); }

Tween VectorTween(Transform* transform, Channel channel, const Vector3& end, float duration) {
  Checked(transform);
  auto plugin = std::make_unique<ObjectValuePlugin<Vector3>>(
      transform, [transform, channel] { return ReadVector(transform, channel); },
      [transform, channel](Vector3 v) { WriteVector(transform, channel, v); }, end);
  return Targeted(TweenManager::CreateTween(std::move(plugin), duration), transform);
}

// One axis only; the other axes keep whatever they hold at each step.
Tween AxisTween(Transform* transform, Channel channel, int axis, float end, float duration) {
  Checked(transform);
  auto plugin = std::make_unique<ObjectValuePlugin<float>>(
      transform, [transform, channel, axis] { return ReadVector(transform, channel)[axis]; },
      [transform, channel, axis](float v) {
        // Reading the whole vector again at each write lets MoveX and MoveY run on one transform
        // together without undoing each other.
        Vector3 current = ReadVector(transform, channel);
        current[axis] = v;
        WriteVector(transform, channel, current);
      },
      end);
  return Targeted(TweenManager::CreateTween(std::move(plugin), duration), transform);
}

Tween RotationTween(Transform* transform, bool local, const Vector3& end, float duration, RotateMode mode) {
  Checked(transform);
  // Euler numbers keep whole turns: from 0 to 720 about one axis is two full spins. As a
  // quaternion, 720 degrees is the same orientation as 0, so the other branch cannot express them.
  if (mode == RotateMode::FastBeyond360) {
    return VectorTween(transform, local ? Channel::LocalEuler : Channel::Euler, end, duration);
  }
  auto plugin = std::make_unique<ObjectValuePlugin<Quaternion>>(
      transform, [transform, local] { return local ? transform->localRotation() : transform->rotation(); },
      [transform, local](Quaternion q) {
        if (local) {
          transform->SetLocalRotation(q);
        } else {
          transform->SetRotation(q);
        }
      },
      Quaternion::Euler(end));
  return Targeted(TweenManager::CreateTween(std::move(plugin), duration), transform);
}

// Shared by punches, shakes and paths: it accepts a finished plugin of any kind and ties the tween
// to the transform.
Tween Offset(Transform* transform, std::unique_ptr<TweenPlugin> plugin, float duration) {
  Checked(transform);
  return Targeted(TweenManager::CreateTween(std::move(plugin), duration), transform);
}

}  // namespace

Tween TransformTweens::Move(Transform* t, const Vector3& end, float duration) {
  return VectorTween(t, Channel::Position, end, duration);
}
// Axis 0, 1 and 2 select x, y and z in the vector that AxisTween reads and writes.
Tween TransformTweens::MoveX(Transform* t, float end, float duration) { return AxisTween(t, Channel::Position, 0, end, duration); }
Tween TransformTweens::MoveY(Transform* t, float end, float duration) { return AxisTween(t, Channel::Position, 1, end, duration); }
Tween TransformTweens::MoveZ(Transform* t, float end, float duration) { return AxisTween(t, Channel::Position, 2, end, duration); }
Tween TransformTweens::LocalMove(Transform* t, const Vector3& end, float duration) {
  return VectorTween(t, Channel::LocalPosition, end, duration);
}
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
  return AxisTween(t, Channel::LocalPosition, 0, end, duration);
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTween(t, Channel::LocalPosition, 1, end, duration);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, Channel::LocalPosition, 2, end, duration);
}

Tween TransformTweens::Scale(Transform* t, const Vector3& end, float duration) {
  return VectorTween(t, Channel::LocalScale, end, duration);
}
Tween TransformTweens::Scale(Transform* t, float end, float duration) {
  return VectorTween(t, Channel::LocalScale, Vector3(end, end, end), duration);
}

// False selects the world rotation; LocalRotate passes true for the one relative to the parent.
Tween TransformTweens::Rotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
  return RotationTween(t, false, end, duration, mode);
}
Tween TransformTweens::LocalRotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
  return RotationTween(t, true, end, duration, mode);
}

Tween TransformTweens::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Offset(t, std::make_unique<PunchPlugin>(t, Channel::LocalPosition, punch, vibrato, elasticity), duration);
}
Tween TransformTweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Offset(t, std::make_unique<PunchPlugin>(t, Channel::LocalScale, punch, vibrato, elasticity), duration);
}
Tween TransformTweens::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Offset(t, std::make_unique<PunchPlugin>(t, Channel::LocalEuler, punch, vibrato, elasticity), duration);
}

Tween TransformTweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                     bool fadeOut) {
  return ShakePosition(t, duration, Vector3(strength, strength, 0.f), vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
  // The duration is used twice: the plugin derives the number of jolts from it, and the tween
  // plays for that long.
  return Offset(t,
                std::make_unique<ShakePlugin>(t, Channel::LocalPosition, duration, strength, vibrato, randomness, fadeOut),
                duration);
}
Tween TransformTweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                                     bool fadeOut) {
  // With only z set, each jolt turns by strength times the sine of its random angle, so strength
  // is the largest possible swing in degrees.
  return ShakeRotation(t, duration, Vector3(0.f, 0.f, strength), vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
  return Offset(t, std::make_unique<ShakePlugin>(t, Channel::LocalEuler, duration, strength, vibrato, randomness, fadeOut),
                duration);
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  // Equal strengths do not make a uniform pulse: x follows the cosine of each jolt's angle, while
  // y and z follow the sine.
  return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Offset(t, std::make_unique<ShakePlugin>(t, Channel::LocalScale, duration, strength, vibrato, randomness, fadeOut),
                duration);
}

// Drives the world position, so the waypoints are world points; LocalPath reads them as local
// positions.
Tween TransformTweens::Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  return Offset(t, std::make_unique<PathPlugin>(t, Channel::Position, std::move(waypoints), type, resolution), duration);
}
Tween TransformTweens::LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                                 int resolution) {
  return Offset(t, std::make_unique<PathPlugin>(t, Channel::LocalPosition, std::move(waypoints), type, resolution),
                duration);
}

// Pure function of its arguments, which PunchPlugin calls at each step. With vibrato 1 and
// elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 gives -1 * 0.5 * 0.25 = -0.125.
float TransformTweens::PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0.f || t >= 1.f) return 0.f;
  // Without vibration the punch is a single half wave: out to full strength at t = 0.5 and back,
  // never crossing to the other side.
  if (vibrato <= 0) return std::sin(Mathf::PI * t);
  float wave = std::sin(2.f * Mathf::PI * static_cast<float>(vibrato) * t);
  // Only swings against the punch are scaled; elasticity 0 flattens them, and values outside 0 to
  // 1 are clamped.
  if (wave < 0.f) wave *= Mathf::Clamp01(elasticity);
  // The linear fade shrinks later swings, so the wave nears t = 1 without a jump to the 0 returned
  // there.
  return wave * (1.f - t);
}

}  // namespace engine
