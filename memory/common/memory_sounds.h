#pragma once
// The memory suite's effect player: the persistent "SoundManager" object with one clip per
// SoundManager::PLAY_LIST value. Every memory scene makes sure it exists; the first one makes it.
//
//   soundManager = EnsureMemorySoundManager(world);
//   soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);

#include "frame/sound_manager.h"
#include "platform/core/template.h"

namespace meadow {

class World;

Template MemorySoundManagerTemplate();

// The sound manager of the "SoundManager" object, made from the template when there is none.
SoundManager* EnsureMemorySoundManager(World& world);

// The one on the scene's "SoundManager" object; nullptr when there is none.
SoundManager* FindMemorySoundManager(World& world);

}  // namespace meadow
