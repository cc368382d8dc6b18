#pragma once
// The podium at the end of a board game: one row per player by rank (medal, avatar, name,
// tokens), with a home button and a replay button. Showing it plays the winning sound.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

namespace meadow {

class SoundManager;

class PodiumRow : public Component {
public:
    Label* lbl_Name = nullptr;
    Label* lbl_Status = nullptr;
    Sprite* avatar = nullptr;
    Sprite* medal = nullptr;

    void SetValues(const std::string& name, const std::string& status);
};

// What a row shows of one player.
struct PodiumPlace {
    std::string name;
    std::string avatarPicture;
    int tokens = 0;
};

class PodiumScreen : public Component {
public:
    SoundManager* soundManager = nullptr;
    GameObject* m_HomeButton = nullptr;
    GameObject* m_ReplayButton = nullptr;
    Table* m_RowTable = nullptr;
    Template m_prfb_PodiumRow;

    void OnEnable() override;
    void Start() override;

    // One row per place, first place first.
    void SetPlaces(const std::vector<PodiumPlace>& places);

    void HomeButtonTap(GameObject& tapped);
    void ReplayButtonTap(GameObject& tapped);

private:
    Routine LoadScene(float delay, std::string sceneName);
};

}  // namespace meadow
