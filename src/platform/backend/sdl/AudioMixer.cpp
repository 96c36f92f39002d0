/*
 * Each playing sound holds one SDL_mixer channel, and a table indexed by channel number remembers
 * which source started it and at what volume. Opening the device sizes that table and closing
 * empties it, so loops over it find nothing while the device is shut. A clip is loaded on first
 * use and kept until closing. The regular level update first forgets ended sounds, then sets
 * channel volumes again; a positive source id ties the sound to its source, while a negative one
 * lets it outlive the source.
 */
#include "platform/backend/sdl/AudioMixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>


namespace qm {

namespace {
constexpr int kChannels = 32;

// Keeps the sound system's own diagnostics (ALSA writes a screenful when there is no
// device) off stderr while the device opens; the game says in one line what it means.
class QuietStderr {
 public:
  QuietStderr() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when the duplicate exists, since otherwise the destructor could not bring the
    // real stderr back.
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioMixer::~AudioMixer() { Close(); }

bool AudioMixer::Open(std::string* why) {
  if (open_) return true;
  // Lives until the function returns, so it covers both the subsystem start and the device
  // opening.
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (why) *why = Mix_GetError();
    // Undone here because Close returns early while open_ is false and would never balance the
    // init.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  // One entry per allocated channel, so a channel number indexes the table directly.
  voices_.assign(kChannels, {});
  open_ = true;
  return true;
}

void AudioMixer::Close() {
  if (!open_) return;
  // Channels stop before their chunks are freed, as a playing channel reads from its chunk.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  chunks_.clear();
  voices_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

// A failed load is stored as null too, so a missing file costs one search and not one per Play; it
// is tried again only after Close.
Mix_Chunk* AudioMixer::Load(const std::string& resourcePath) {
  if (auto it = chunks_.find(resourcePath); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto base = Assets::FilePath(resourcePath)) {
    // The first file that loads wins; a .wav that exists but cannot be decoded still lets the .ogg
    // be tried.
    for (const char* ext : {".wav", ".ogg"}) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(*base + ext, ec)) continue;
      chunk = Mix_LoadWAV((*base + ext).c_str());
      if (chunk) break;
    }
  }
  chunks_[resourcePath] = chunk;
  return chunk;
}

// Mix_Playing also counts paused channels, so a paused sound keeps its voice.
void AudioMixer::Reap() {
  for (size_t ch = 0; ch < voices_.size(); ++ch)
    if (voices_[ch].active && !Mix_Playing(static_cast<int>(ch))) voices_[ch] = {};
}

void AudioMixer::Play(int source, const SoundClip& clip, float volume, bool loop) {
  if (!open_ || !clip.valid()) return;
  Mix_Chunk* chunk = Load(clip.path);
  if (!chunk) return;
  Reap();
  // A source plays one clip at a time; the sounds it plays once (negative id) may overlap.
  if (source > 0) Stop(source);
  // Channel -1 asks for a free one; with all of them busy the call returns -1 and the sound is
  // dropped. Loop count -1 repeats without end, 0 plays once.
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(voices_.size())) return;
  Mix_Volume(ch, MixerVolume(volume));
  voices_[static_cast<size_t>(ch)] = {source, true, volume};
}

void AudioMixer::Stop(int source) {
  for (size_t ch = 0; ch < voices_.size(); ++ch)
    if (voices_[ch].active && voices_[ch].source == source) {
      Mix_HaltChannel(static_cast<int>(ch));
      voices_[ch] = {};
    }
}

void AudioMixer::Pause(int source, bool paused) {
  for (size_t ch = 0; ch < voices_.size(); ++ch)
    if (voices_[ch].active && voices_[ch].source == source) {
      if (paused)
        Mix_Pause(static_cast<int>(ch));
      else
        Mix_Resume(static_cast<int>(ch));
    }
}

void AudioMixer::Sync(const std::vector<AudioLevel>& levels) {
  if (!open_) return;
  Reap();
  std::unordered_map<int, const AudioLevel*> byId;
  for (const AudioLevel& a : levels) byId[a.source] = &a;
  for (size_t ch = 0; ch < voices_.size(); ++ch) {
    const Voice& v = voices_[ch];
    if (!v.active) continue;
    // A sound played once carries its source's id negated, so voice -7 follows the level of source
    // 7.
    auto it = byId.find(v.source < 0 ? -v.source : v.source);
    if (it == byId.end()) {
      // The source is gone: its looping sound goes with it, the sounds it played once end by themselves.
      if (v.source > 0) {
        Mix_HaltChannel(static_cast<int>(ch));
        voices_[ch] = {};
      }
      continue;
    }
    const AudioLevel* a = it->second;
    if (v.source > 0)
      Mix_Volume(static_cast<int>(ch), MixerVolume(a->volume));
    else
      Mix_Volume(static_cast<int>(ch), a->muted ? 0 : MixerVolume(v.volume));
  }
}

bool AudioMixer::IsPlaying(int source) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
    // The channel number is the element's position in the vector, recovered from its address.
    return v.active && v.source == source && Mix_Playing(static_cast<int>(&v - voices_.data()));
  });
}

int AudioMixer::VolumeOf(int source) const {
  // A volume of -1 makes Mix_Volume report the current value without changing it.
  for (size_t ch = 0; ch < voices_.size(); ++ch)
    if (voices_[ch].active && voices_[ch].source == source) return Mix_Volume(static_cast<int>(ch), -1);
  return -1;
}

}  // namespace qm
