#pragma once
// The memory suite's effect sounds: one clip per PLAY_LIST value, played once on one audio source
// and silenced by the stored effects preference. Its object, "SoundManager", is kept across scenes:
// make it with CreatePersistentObjectOnce, so a later scene does not add a second one.

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace meadow {

class GameManager;

class SoundManager : public Component {
public:
    static constexpr const char* kObjectName = "SoundManager";

    // The index of each effect in clipList.
    enum PLAY_LIST : std::int32_t {
        BOTTON_TAP_SOUND = 0,
        CORRECT_SOUND,
        INCORRECT_SOUND,
        WINNING_SOUND,
        MOVEING_SOUND,
        ROLL_TOKEN,
        COLLECT_TOKEN,
        A_SOUND,
        B_SOUND,
        C_SOUND,
        D_SOUND,
        E_SOUND,
        F_SOUND,
        G_SOUND,
        H_SOUND,
        I_SOUND,
        J_SOUND,
        K_SOUND,
        L_SOUND,
        M_SOUND,
        N_SOUND,
        O_SOUND,
        P_SOUND,
        Q_SOUND,
        R_SOUND,
        S_SOUND,
        T_SOUND,
        U_SOUND,
        V_SOUND,
        W_SOUND,
        X_SOUND,
        Y_SOUND,
        Z_SOUND,
        SOUND_apple,
        SOUND_ball,
        SOUND_cat,
        SOUND_dog,
        SOUND_egg,
        SOUND_fish,
        SOUND_goat,
        SOUND_hat,
        SOUND_ink,
        SOUND_joker,
        SOUND_kite,
        SOUND_lamp,
        SOUND_milk,
        SOUND_nest,
        SOUND_owl,
        SOUND_pen,
        SOUND_queen,
        SOUND_red,
        SOUND_sun,
        SOUND_tray,
        SOUND_urn,
        SOUND_van,
        SOUND_wall,
        SOUND_xmas,
        SOUND_yak,
        SOUND_zero,
        SOUND_FOR,
        SOUND_WRITE_A_LATTER,
    };

    std::vector<AudioSource*> sourceList;
    std::vector<ClipPtr> clipList;
    // Which source plays the effects.
    std::int32_t ACTION_SOURCE = 0;
    std::int32_t index = 9;
    GameManager* gameManager = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Sets the effect source to full volume; with effects on, plays the clip once over whatever it
    // is already playing.
    void PlayAudio(std::int32_t soundId);
};

}  // namespace meadow
