/*
 * Turns checkpoint messages into star progress. The count of reached dots and the letter's total
 * both live in Settings: a reset with a letter number sets the total from the dots it shows, and
 * each PLAY then raises the count and compares the two. A reset for a letter therefore has to come
 * before its first PLAY.
 */
#include "alphabet/letters/play_handler.h"

#include <string>

#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/ui/sprite.h"

namespace meadow {
namespace {

bool Showing(const Sprite* star) { return star && star->gameObject().activeSelf(); }

void Show(Sprite* star, bool shown) {
    if (star) star->gameObject().SetActive(shown);
}

}  // namespace

void PlayHandler::HandleMessage(GameMessage message) {
    if (message.Type == GameMessageType::RESET_ALPHABET) Reset(message.IntValue);
    else if (message.Type == GameMessageType::PLAY) Score();
}

void PlayHandler::Reset(int letterNumber) {
    Settings& settings = Settings::get();
    settings.iCollectPointCountInAlph = 0;
    for (Sprite* star : {m_Start_1_On, m_Start_2_On, m_Start_3_On, m_Start_1_On_Free, m_Start_2_On_Free, m_Start_3_On_Free})
        Show(star, false);
    // -1 clears the count and the stars but leaves the visible group and its total as they are, so
    // the same letter can be traced again.
    if (letterNumber == -1) return;

    // Both cases are hidden, not just the current one, because isCapLockOn may have changed since
    // the last reset.
    for (const auto* groups : {&arrAlphPoints, &arrSmallAlphPoints})
        for (GameObject* group : *groups)
            if (group) group->SetActive(false);
    const std::vector<GameObject*>& groups = settings.isCapLockOn ? arrAlphPoints : arrSmallAlphPoints;
    if (letterNumber < 0 || letterNumber >= static_cast<int>(groups.size()) || !groups[letterNumber]) {
        log::Warning("PlayHandler: no checkpoint group for letter " + std::to_string(letterNumber));
        return;
    }
    GameObject& group = *groups[letterNumber];
    group.SetActive(true);
    // Each sprite under the group counts as one checkpoint, so adding a decorative sprite there
    // would raise the total needed for the stars.
    const std::vector<Sprite*> dots = group.GetComponentsInChildren<Sprite>();
    settings.iMaxPointInAlph = static_cast<std::int32_t>(dots.size());
    // Invisible checkpoints still collect.
    for (Sprite* dot : dots) dot->color = Color::White().WithAlpha(settings.isShowDotsLine ? 1.0f : 0.0f);
}

void PlayHandler::Score() {
    Settings& settings = Settings::get();
    settings.iCollectPointCountInAlph += 1;
    // A group without dots has nothing to reach.
    if (settings.iMaxPointInAlph <= 0) return;
    const float share = static_cast<float>(settings.iCollectPointCountInAlph) / static_cast<float>(settings.iMaxPointInAlph);
    // The cast drops the fraction. With 12 dots, 5 reached give 41 and light star 1, 8 give 66 and
    // light star 2, 11 give 91 and light nothing, and 12 give 100 and light star 3.
    const int percentage = static_cast<int>(share * 100.0f);
    if (percentage >= 40 && percentage <= 59) {
        LightStars(m_Start_1_On, m_Start_1_On_Free);
    } else if (percentage >= 60 && percentage <= 79) {
        LightStars(m_Start_2_On, m_Start_2_On_Free);
    } else if (percentage >= 95 && percentage <= 100) {
        if (LightStars(m_Start_3_On, m_Start_3_On_Free)) settings.isGotThreeStars(true);
    }
}

bool PlayHandler::LightStars(Sprite* first, Sprite* second) {
    // Later PLAYs in the same band stop here, so the bursts and the three-star flag are not
    // repeated while the pair shows.
    if (Showing(first) && Showing(second)) return false;
    for (Sprite* star : {first, second}) {
        if (!star) continue;
        Show(star, true);
        ParticalEffect(*star);
    }
    return true;
}

void PlayHandler::ParticalEffect(Sprite& star) {
    World& world = gameObject().world();
    // The burst becomes a sibling of the star, so the star's local x applies to it directly: a
    // star at x 40 puts the burst at 46.
    Transform* parent = star.transform().parent();
    GameObject* burst = world.Instantiate(kStarBurst, parent);
    if (!burst) return;
    burst->SetName("fx_stars");
    // The burst's height is fixed in the star row; only x follows the star.
    burst->transform().SetLocalPosition({star.transform().localPosition().x + 6, 12, -100});
    burst->transform().SetLocalScale({1, 1, 1});
    world.Destroy(burst, kStarBurstSeconds);
}

}  // namespace meadow
