#pragma once
// Plays the atlas sprites whose names start with a prefix, in name order (numbers by value, so
// "walk2" comes before "walk10"), on a sprite, at a frame rate. It runs on real time, like
// tweens, so it keeps moving while game time is paused. Switching it off stops it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/callback_list.h"

namespace meadow {

class Sprite;
class UIResources;

class SpriteAnimation : public Component {
public:
    Ref<Sprite> sprite;  // the sprite on this object when empty
    float framesPerSecond = 30;
    bool loop = true;
    // Sizes the sprite to each frame's natural size.
    bool snap = true;
    // Runs once the last frame of a play that does not loop has been shown.
    CallbackList<> onFinished;

    const std::string& namePrefix() const { return m_prefix; }
    void SetNamePrefix(std::string prefix);
    const std::vector<std::string>& frames() const { return m_frames; }
    int frameIndex() const { return m_index; }

    bool isPlaying() const { return m_playing; }
    void Play();
    void Pause() { m_playing = false; }
    // Back to the first frame (shown at once).
    void ResetToBeginning();

protected:
    void Awake() override;
    void Update() override;

private:
    void RebuildFrames();
    void ShowFrame();

    std::string m_prefix;
    std::vector<std::string> m_frames;
    const UIResources* m_resources = nullptr;
    std::uint64_t m_framesGeneration = ~0ull;
    float m_elapsed = 0;
    int m_index = 0;
    bool m_playing = true;
};

}  // namespace meadow
