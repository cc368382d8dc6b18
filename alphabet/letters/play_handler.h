#pragma once
// Scores the tracing of a letter: each checkpoint reached (PLAY) adds to a percentage of the
// letter's checkpoints; stars 1, 2 and 3 light at 40, 60 and 95 per cent with a burst of star
// particles, and the third raises the stored flag that tells the write screen the letter is done.
// RESET_ALPHABET starts the count again and, with a letter number, shows that letter's checkpoints.

#include <vector>

#include "frame/message_handler.h"

namespace meadow {

class Sprite;

class PlayHandler : public MessageHandler {
public:
    static constexpr const char* kStarBurst = "FX/FX_Prefabs/fx_stars";
    static constexpr float kStarBurstSeconds = 3.1f;

    // Checkpoint groups indexed by letter number.
    std::vector<GameObject*> arrAlphPoints;
    std::vector<GameObject*> arrSmallAlphPoints;
    // The two rows of lit stars; both rows are always switched together.
    Sprite* m_Start_1_On = nullptr;
    Sprite* m_Start_2_On = nullptr;
    Sprite* m_Start_3_On = nullptr;
    Sprite* m_Start_1_On_Free = nullptr;
    Sprite* m_Start_2_On_Free = nullptr;
    Sprite* m_Start_3_On_Free = nullptr;

    void HandleMessage(GameMessage message) override;
    void ParticalEffect(Sprite& star);

private:
    void Reset(int letterNumber);
    void Score();
    // Shows the pair with a burst on each, unless both already show. False when they did.
    bool LightStars(Sprite* first, Sprite* second);
};

}  // namespace meadow
