#include "memory/common/memory_sounds.h"

#include <string>
#include <vector>

#include "frame/persistent_object.h"
#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/world.h"

namespace meadow {
namespace {

// The clip of each PLAY_LIST value, in its order.
std::vector<std::string> EffectClips() {
    std::vector<std::string> clips = {"Sounds/fx/tap",  "Sounds/fx/right", "Sounds/fx/wrong",  "Sounds/fx/win",
                                      "Sounds/fx/move", "Sounds/fx/roll",  "Sounds/fx/collect"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) clips.push_back(std::string("Sounds/onec/a_z/") + letter);
    for (const char* word : {"apple", "ball", "cat", "dog", "egg", "fish", "goat", "hat", "ink", "joker", "kite", "lamp",
                             "milk", "nest", "owl", "pen", "queen", "red", "sun", "tray", "urn", "van", "wall", "xmas",
                             "yak", "zero"})
        clips.push_back(std::string("Sounds/onec/a_z words/") + word);
    clips.push_back("Sounds/onec/for");
    clips.push_back("Sounds/onec/writealetter_mediaum_daisy");
    return clips;
}

// Loads the clips when the object starts rather than when it is made: a first scene is built
// before the window opens its sound device, and clips asked for then would be missing for good.
class EffectClipLoader : public Component {
public:
    void Start() override {
        auto* effects = gameObject().GetComponent<SoundManager>();
        if (!effects) return;
        effects->clipList.clear();
        for (const std::string& clip : EffectClips()) effects->clipList.push_back(Audio::LoadClip(clip));
    }
};

}  // namespace

Template MemorySoundManagerTemplate() {
    return {SoundManager::kObjectName, [](GameObject& object) {
                auto* source = object.AddComponent<AudioSource>();
                auto* effects = object.AddComponent<SoundManager>();
                effects->sourceList = {source};
                object.AddComponent<EffectClipLoader>();
            }};
}

SoundManager* FindMemorySoundManager(World& world) {
    GameObject* object = world.Find(SoundManager::kObjectName, /*includeInactive=*/true);
    return object ? object->GetComponent<SoundManager>() : nullptr;
}

SoundManager* EnsureMemorySoundManager(World& world) {
    CreatePersistentObjectOnce(world, MemorySoundManagerTemplate(), SoundManager::kObjectName);
    return FindMemorySoundManager(world);
}

}  // namespace meadow
