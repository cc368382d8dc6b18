/*
 * Starts the write scene under the settings a test asks for and plays a child's hand on it. The
 * constructor stores case, dots, auto-play and enabled letters before it loads the scene, then
 * adds the flag watch and loads the stroke data. Tracing maps those strokes through the label and
 * its camera to driver coordinates, then replays them as press, moves and release. The watch
 * latches a flag that the screen lowers again, until the test reads it.
 */
#include "write_scene_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "alphabet/common/letter_ids.h"
#include "alphabet/letters/letter_strokes_resource.h"
#include "alphabet/letters/stroke_letter_label.h"
#include "app/suites.h"
#include "data/content/strokes/letter_box.h"
#include "data/content/write_alphabet_manager.h"
#include "frame/settings.h"
#include "platform/ui/ui_root.h"

namespace meadow::testing {

// Notes the stored flag each frame, after the checkpoints and before the screen lowers it.
class FlagWatch : public Component {
public:
    bool raised = false;
    // Only ever sets the latch, so a flag raised for a single frame is still known many frames
    // later.
    void Update() override { raised = raised || Settings::get().isGotThreeStars(); }
};

WriteScene::WriteScene(WriteSceneOptions options)
    : d({.registerScenes = RegisterLettersSuite, .seed = options.seed, .screenSize = options.screenSize}) {
    Settings& settings = Settings::get();
    settings.isCapLockOn = options.upperCase;
    settings.isShowDotsLine = options.dots;
    settings.bAutoPlay(options.autoPlay);
    const auto all = WriteAlphabetManager::AllItems();
    if (!options.enabled.empty() && all)
        for (const auto& letter : *all) {
            const int n = LetterNumberOfId(letter->Id().value_or(""));
            letter->IsCanShow(std::find(options.enabled.begin(), options.enabled.end(), n) != options.enabled.end());
        }
    // Kept in the manager's order, so an index here is the letter's place in the strip.
    for (const auto& letter : WriteAlphabetManager::GetListWriteReadAlphabetsCanShow())
        m_enabled.push_back(LetterNumberOfId(letter->Id().value_or("")));
    d.world().LoadSceneNow("WriteScene");
    m_watch = d.world().CreateObject("FlagWatch").AddComponent<FlagWatch>();
    m_letters = LoadLetterStrokes();
}

WriteSceenScript& WriteScene::screen() { return *d.Find("WriteSceenScript")->GetComponent<WriteSceenScript>(); }

DrawLine& WriteScene::drawLine() { return *d.Find("DrawLine")->GetComponent<DrawLine>(); }

// The target is a moment, not a duration: after 3.2 s already played, this advances only the
// remaining 1.75 s of 4.95.
void WriteScene::WaitForFirstLetter() { d.Advance(kFirstLetterReady - d.Now()); }

std::string WriteScene::Tile(int n) const {
    // With letters 3, 7 and 11 enabled, letter 11 is at place 2 and its tile is "11_2".
    const auto at = std::find(m_enabled.begin(), m_enabled.end(), n);
    return StripButtonName({n, static_cast<int>(at - m_enabled.begin())});
}

std::vector<std::vector<Vec2>> WriteScene::StrokesOnScreen(char letter) {
    std::vector<std::vector<Vec2>> strokes;
    auto* label = d.Find("Letter")->GetComponent<StrokeLetterLabel>();
    const LetterBox box(*m_letters, letter, {label->width(), label->height()});
    const Rect r = label->localRect();
    const Camera* camera = Camera::ForLayer(d.world(), label->gameObject().layer());
    const Vec2 screen = d.world().screenSize();
    const float ppu = screen.y / kUIHeight;
    for (const Polyline& stroke : box.Strokes()) {
        std::vector<Vec2> points;
        // One point per frame at 60 frames a second, 6.67 units apart. The clamp adds the exact
        // end: a stroke 15 long gives 0, 6.67, 13.33 and 15.
        for (float along = 0;; along += kChildSpeed / 60) {
            const StrokePoint p = stroke.PointAt(std::min(along, stroke.Length()));
            const Vec3 world = label->transform().TransformPoint({r.x + p.x, r.y + p.y, 0});
            const Vec3 pixel = camera->WorldToScreenPoint(world);
            // Driver coordinates have their origin mid-screen: pixel (640, 360) of 1280 x 720
            // becomes (0, 0).
            points.push_back({(pixel.x - screen.x / 2) / ppu, (pixel.y - screen.y / 2) / ppu});
            if (along >= stroke.Length()) break;
        }
        strokes.push_back(std::move(points));
    }
    return strokes;
}

void WriteScene::Trace(char letter) {
    for (const std::vector<Vec2>& stroke : StrokesOnScreen(letter)) {
        d.Press(stroke.front());
        for (std::size_t i = 1; i < stroke.size(); ++i) d.Move(stroke[i]);
        d.Release();
    }
}

bool WriteScene::FlagWasRaised() {
    const bool raised = m_watch->raised;
    // Reading clears the latch, so each call covers only the time since the one before.
    m_watch->raised = false;
    return raised;
}

std::optional<std::string> PraiseHeard(Driver& d, double since) {
    for (const HeardSound& sound : d.HeardSince(since))
        if (sound.path == "Sounds/onec/CheerUp" || sound.path == "Sounds/onec/Great" || sound.path == "Sounds/onec/well_done")
            return sound.path;
    return std::nullopt;
}

}  // namespace meadow::testing
