#pragma once
// A sound emitter on a scene object. Headless: it keeps the state a real source would have and
// records every call it gets, so tests can see what a caller did and in which order.

#include "Engine/AudioClip.h"
#include "Engine/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool isPlaying() const { return playing_; }

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // "Play", "Stop", "clip=<name|null>", "volume=<v>", "loop=<0|1>", "PlayOneShot(<name|null>,<v>)".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    std::vector<std::string> calls_;
};

} // namespace Engine
