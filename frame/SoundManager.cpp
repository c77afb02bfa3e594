/*
 * Plays named sound effects and one music track, and sets the mixer levels from the player's
 * settings. Awake collects the child audio sources by object name, and Play, PlayOnce, Stop and
 * PlayMusic look them up there, so Awake has to run before any of them. Start ties the music to
 * the board: a loaded level starts a random track, and a failed or completed one fades it down.
 * Volume works on two levels: the source's own volume for a single sound or fade, and the mixer
 * for muting a whole group.
 */
#include "frame/SoundManager.h"

#include "board/LevelView.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestReset.h"
#include "engine/Time.h"
#include "engine/tween/TweenManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManagerConsts.h"

namespace {

constexpr const char* SFX_VOLUME = "SFXVolume";
constexpr const char* MUSIC_VOLUME = "MusicVolume";
constexpr float MUTED_DB = -140.f;
// Music plays 6 dB below the effects.
constexpr float MUSIC_DB = -6.f;
// Far enough in the past that a first play passes the delay check: at time 0 with a delay of 0.5,
// 0 - (-100) = 100 is greater than 0.5.
constexpr float NEVER_PLAYED = -100.f;
constexpr float MUSIC_VOLUME_IN_LEVEL = 0.5f;
constexpr float MUSIC_VOLUME_LEVEL_OVER = 0.1f;
constexpr const char* MUSIC_TWEEN_ID = "Music";

// Rises fast, then levels off: 0.5 gives 1 - 0.0625 = 0.9375.
float OutQuart(float x) {
  const float inv = 1.f - x;
  return 1.f - inv * inv * inv * inv;
}

// Starts slowly and rises late: 0.5 gives 0.0625.
float InQuart(float x) { return x * x * x * x; }

}  // namespace

// The scene search covers calls made before Awake has registered the component; the result is
// remembered for later calls.
SoundManager* SoundManager::Instance() {
  if (SoundManager* current = _instance.Get()) return current;
  _instance.Reset(engine::FindObjectOfType<SoundManager>());
  return _instance.Get();
}

// The source and time maps are static like the instance, so they outlive the component and must be
// emptied as well.
void SoundManager::ResetStaticsForTests() {
  _instance.Reset();
  _sources.clear();
  _lastPlayed.clear();
}

void SoundManager::Awake() {
  // The manager that wakes last takes over, even when another one is registered.
  _instance.Reset(this);
  // A later source of the same name replaces an earlier one.
  for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>()) {
    const std::string& soundName = source->gameObject()->name;
    _sources[soundName] = source;
    _lastPlayed[soundName] = NEVER_PLAYED;
  }
}

void SoundManager::Start() {
  if (Grid::LevelView* board = GameLevelView()) {
    // Passing this as the owner is what lets OnDestroy remove the handlers; a handler left behind
    // would call into a destroyed manager.
    board->OnLevelLoaded.Subscribe([this] { LevelView_OnLevelLoaded(); }, this);
    board->OnLevelFailed.Subscribe([this] { LevelView_OnLevelFailed(); }, this);
    board->OnLevelCompleted.Subscribe([this] { LevelView_OnLevelCompleted(); }, this);
  }
}

void SoundManager::OnDestroy() {
  // Clears the registration if it is still this manager's, so that destroying an old one does not
  // drop a newer one that has taken over.
  if (_instance.Unchecked() == this) _instance.Reset();
  if (Grid::LevelView* board = GameLevelView()) {
    board->OnLevelLoaded.UnsubscribeOwner(this);
    board->OnLevelFailed.UnsubscribeOwner(this);
    board->OnLevelCompleted.UnsubscribeOwner(this);
  }
}

void SoundManager::Init() {
  // Comes before the music so that a player who turned music off does not hear its start.
  RefreshSoundSettings();
  PlayMusic(SoundManagerConsts::GetMenuMusicName(), 0.5f);
}

bool SoundManager::CheckForAudioSourcePresence(const std::string& name, engine::AudioSource*& source) {
  auto it = _sources.find(name);
  // A source destroyed with an earlier scene counts as absent.
  source = it != _sources.end() ? it->second.Get() : nullptr;
  if (!source) engine::Log::Error("No Audio source named " + name + " found");
  return source != nullptr;
}

void SoundManager::Log(const std::string& action, const std::string& soundName) const {
  if (_log == LogType::None) return;
  std::string line = "SoundManager - " + action + " on " + soundName;
  if (_log == LogType::Verbose) line += engine::Format(" on frame {0}", engine::Time::frameCount());
  engine::Log::Info(line);
}

// With instance set, the sound plays on a temporary copy and can overlap itself; otherwise the
// shared source is stopped and started again from the beginning. Returns null when the sound is
// unknown or the board is in instant play, so callers must check before using the source.
engine::AudioSource* SoundManager::Play(const std::string& name, bool instance, float volume, float pitch) {
  // The board's instant play (simulations, stabilising) is silent.
  if (Grid::LevelView::InstantPlay) return nullptr;
  engine::AudioSource* source = nullptr;
  if (!CheckForAudioSourcePresence(name, source)) return nullptr;
  Log("Play", name);
  if (instance) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), transform());
    source = copy->GetComponent<engine::AudioSource>();
    // Kept for the clip's length times the pitch, then a little more: a copy played slower
    // than its clip is cut before its end, one played faster lingers silent for a while.
    const float length = source->clip ? source->clip->length() : 0.f;
    engine::Destroy(copy, length * pitch + 0.1f);
  }
  source->Stop();
  source->SetTime(0.f);
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
  return source;
}

void SoundManager::PlayOnce(const std::string& name, bool instance, float volume, float pitch, float minDelay,
                            const std::optional<std::string>& alias) {
  if (Grid::LevelView::InstantPlay) return;
  // Sounds given the same alias share one delay, so playing one of them also holds back the
  // others.
  const std::string& key = alias ? *alias : name;
  auto it = _lastPlayed.find(key);
  if (it == _lastPlayed.end()) {
    it = _lastPlayed.emplace(key, NEVER_PLAYED).first;
    Log("Create new Alias id", key);
  }
  // Unscaled time keeps the delay in real seconds when the game is slowed or paused. With a delay
  // of 0.1 and a play at 5.00, a call at 5.05 is dropped and one at 5.20 plays.
  const float now = engine::Time::unscaledTime();
  if (now - it->second > minDelay) {
    Log("PlayOnce", name);
    it->second = now;
    Play(name, instance, volume, pitch);
  }
}

void SoundManager::Stop(const std::string& name) {
  engine::AudioSource* source = nullptr;
  if (!CheckForAudioSourcePresence(name, source)) return;
  Log("Stop", name);
  source->Stop();
}

void SoundManager::PlayMusic(const std::string& musicID, float volume) {
  engine::AudioSource* source = nullptr;
  const bool known = CheckForAudioSourcePresence(musicID, source);
  engine::AudioSource* music = _musicSource.Get();
  // An unknown track, or the one already current, leaves the music running and changes just its
  // volume.
  if (!known || source == music) {
    if (music) music->volume = volume;
    return;
  }
  Log("PlayMusic", musicID);
  // Ends a FadeMusicDown still in progress, which carries this id; otherwise it and the cross fade
  // would both write the old source's volume.
  engine::TweenManager::KillById(MUSIC_TWEEN_ID);
  if (music) {
    DOCrossFade(music, source, volume, 1.f);
    _musicSource = source;
  } else {
    _musicSource = Play(musicID, false, volume, 1.f);
  }
  // Play may have returned null, hence the check. Looping is set here for both paths.
  if (engine::AudioSource* current = _musicSource.Get()) current->loop = true;
}

// Fades the old source out quickly and the new one in late, so the music dips in between. Halfway,
// an old volume of 1 is down to 0.0625, and a new one heading for 0.5 has reached 0.03125.
engine::Tween SoundManager::DOCrossFade(engine::AudioSource* prevSource, engine::AudioSource* curSource, float volume,
                                        float duration) {
  if (!prevSource) {
    engine::Log::Warning("No prev source in DOCrossFade");
    return {};
  }
  if (curSource) {
    curSource->volume = 0.f;
    curSource->Play();
  }
  const float oldVolume = prevSource->volume;
  // Either source may be destroyed while the fade runs.
  engine::Ref<engine::AudioSource> prev(prevSource);
  engine::Ref<engine::AudioSource> cur(curSource);
  return engine::TweenManager::Value(0.f, 1.f, duration,
                                     [prev, cur, oldVolume, volume](float x) {
                                       if (engine::AudioSource* p = prev.Get()) p->volume = oldVolume * (1.f - OutQuart(x));
                                       if (engine::AudioSource* c = cur.Get()) c->volume = volume * InQuart(x);
                                     })
      .OnComplete([prev] {
        // The old source is silent by now but still playing, so it has to be stopped.
        if (engine::AudioSource* p = prev.Get()) p->Stop();
      });
}

void SoundManager::RefreshSoundSettings() {
  GameManager* game = GameManager::Instance();
  const ::Save* save = game ? game->Save() : nullptr;
  // With no save there are no settings to apply, and the mixer keeps its present levels.
  if (!save) return;
  if (save->MusicActive) UnmuteMusic();
  else MuteMusic();
  if (save->SFXActive) UnmuteSound();
  else MuteSound();
}

// Muting lowers the mixer and stops no source, so running sounds carry on unheard and come back in
// place when unmuted.
void SoundManager::MuteSound() {
  if (Mixer) Mixer->SetFloat(SFX_VOLUME, MUTED_DB);
}

void SoundManager::UnmuteSound() {
  if (Mixer) Mixer->SetFloat(SFX_VOLUME, 0.f);
}

void SoundManager::MuteMusic() {
  if (Mixer) Mixer->SetFloat(MUSIC_VOLUME, MUTED_DB);
}

void SoundManager::UnmuteMusic() {
  if (Mixer) Mixer->SetFloat(MUSIC_VOLUME, MUSIC_DB);
}

void SoundManager::LevelView_OnLevelLoaded() {
  PlayMusic(SoundManagerConsts::GetRandomMusicName(), MUSIC_VOLUME_IN_LEVEL);
}

void SoundManager::LevelView_OnLevelFailed() { FadeMusicDown(); }

void SoundManager::LevelView_OnLevelCompleted() { FadeMusicDown(); }

// Goes from the current volume to 0.1 over half a second and leaves the track playing. The id lets
// the next PlayMusic end this fade early.
void SoundManager::FadeMusicDown() {
  engine::AudioSource* music = _musicSource.Get();
  if (!music) return;
  engine::Ref<engine::AudioSource> ref(music);
  engine::TweenManager::ToOn(
      music, [ref] { return ref ? ref->volume : 0.f; },
      [ref](float v) {
        if (engine::AudioSource* s = ref.Get()) s->volume = v;
      },
      MUSIC_VOLUME_LEVEL_OVER, 0.5f)
      .SetId(MUSIC_TWEEN_ID);
}

ENGINE_RESET_FOR_TESTS(SoundManager) { SoundManager::ResetStaticsForTests(); }
