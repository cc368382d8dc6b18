/*
 * Plays rows of dots by changing only their scale: a dot at scale zero is hidden while its object
 * stays active. PlayDemonstration alternates HideRowDots and ShowRowDots in an endless loop, and
 * each of them collects a row's sprites afresh through RowDots, so no dot list is kept between
 * cycles.
 */
#include "alphabet/common/demonstration_rows.h"

#include "platform/ui/sprite.h"

namespace meadow {

namespace {

void SetScale(Sprite& dot, float scale) { dot.transform().SetLocalScale({scale, scale, scale}); }

Routine ShowRowDots(std::vector<Ref<GameObject>> rows, float middleScale) {
    for (const Ref<GameObject>& row : rows) {
        if (!row) continue;
        const std::vector<Sprite*> found = RowDots(*row);
        // Held as Refs because frames pass during the waits below and a dot may be destroyed
        // meanwhile; each is tested before use.
        const std::vector<Ref<Sprite>> dots(found.begin(), found.end());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const bool end = i == 0 || i + 1 == dots.size();
            if (dots[i]) SetScale(*dots[i], end ? 1.0f : middleScale);
            co_await Wait(kDemoDotSeconds);
        }
        co_await Wait(kDemoRowPauseSeconds);
    }
}

}  // namespace

std::vector<Sprite*> RowDots(GameObject& row) { return row.GetComponentsInChildren<Sprite>(); }

void HideRowDots(const std::vector<Ref<GameObject>>& rows) {
    for (const Ref<GameObject>& row : rows)
        if (row)
            for (Sprite* dot : RowDots(*row)) SetScale(*dot, 0);
}

Routine PlayDemonstration(std::vector<Ref<GameObject>> rows, DemonstrationLoop loop, float hideDelay, float startDelay) {
    for (;;) {
        co_await Wait(hideDelay);
        HideRowDots(rows);
        co_await Wait(startDelay);
        co_await ShowRowDots(rows, loop.middleScale);
        // The two delay parameters serve the first cycle only; from here on the loop's own values
        // replace them.
        hideDelay = loop.holdSeconds;
        startDelay = loop.pauseSeconds;
    }
}

void SpreadRowDots(GameObject& row, Vec3 from, Vec3 to) {
    const std::vector<Sprite*> dots = RowDots(row);
    if (dots.empty()) return;
    // At least 1, so a single dot lands on `from` without dividing by zero; five dots step by
    // 0.25.
    const float last = static_cast<float>(dots.size() > 1 ? dots.size() - 1 : 1);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Vec3 at = Vec3::Lerp(from, to, static_cast<float>(i) / last);
        Transform& dot = dots[i]->transform();
        Transform* parent = dot.parent();
        dot.SetLocalPosition(parent ? parent->InverseTransformPoint(at) : at);
    }
}

}  // namespace meadow
