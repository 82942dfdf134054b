/*
 * Each setter and command first appends a text entry to `calls_` and then updates the stored
 * state, so calls that change nothing are logged too.
 */
#include "Engine/AudioSource.h"

#include <locale>
#include <sstream>

namespace Engine {

namespace {

std::string ClipName(const std::shared_ptr<AudioClip>& clip)
{
    return Alive(clip) ? clip->name() : "null";
}

std::string Number(float value)
{
    std::ostringstream out;
    // The classic locale keeps the decimal separator a dot, so 0.5 is logged as "0.5" whatever the
    // global locale is.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

} // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Logged first, because the move below takes the pointer out of `clip`.
    calls_.push_back("clip=" + ClipName(clip));
    // A new clip is not playing until Play.
    if (clip != clip_) playing_ = false;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    calls_.push_back("volume=" + Number(volume));
    volume_ = volume;
}

void AudioSource::SetLoop(bool loop)
{
    calls_.push_back(std::string("loop=") + (loop ? "1" : "0"));
    loop_ = loop;
}

void AudioSource::Play()
{
    calls_.push_back("Play");
    // Without a live clip the call is logged but the source stays stopped.
    playing_ = Alive(clip_);
}

void AudioSource::Stop()
{
    calls_.push_back("Stop");
    playing_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    calls_.push_back("PlayOneShot(" + ClipName(clip) + "," + Number(volumeScale) + ")");
}

} // namespace Engine
