/*
 * Shows a label for a few seconds when the local store reports a write problem.
 * EnsureSaveProblemNote builds the object with its label hidden, and Update then asks the store on
 * each call until a problem has a text. From there m_showing and m_shownFor time the display,
 * while a flag outside the component limits it to one showing per run.
 */
#include "frame/save_problem_note.h"

#include "data/storage/local_storage.h"
#include "platform/core/game_object.h"
#include "platform/core/shared_state.h"
#include "platform/core/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

// Above every panel of both suites.
constexpr int kNoteDepth = 10000;
constexpr float kNoteY = -320;
constexpr float kNoteTextSize = 26;
constexpr Color kNoteInk{0.25f, 0.2f, 0.35f, 1};

// Whether the note was shown in this run: once is enough for a grown-up to know.
bool& ShownThisRun() {
    static bool shown = false;
    // A static initialiser runs once, so repeated calls do not register the reset again.
    static const bool forgetsWithTheRun = (RegisterSharedStateReset([] { shown = false; }), true);
    (void)forgetsWithTheRun;
    return shown;
}

}  // namespace

std::string SaveProblemNote::TextFor(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::None: return {};
        case WriteProblem::DiskFull: return "Settings can't be saved: the disk is full";
        case WriteProblem::ReadOnly: return "Settings can't be saved: the disk is read-only";
        case WriteProblem::Other: return "Settings can't be saved";
    }
    return {};
}

void SaveProblemNote::Awake() { gameObject().world().MarkPersistent(gameObject()); }

void SaveProblemNote::Update() {
    if (!lbl_Note) return;
    if (m_showing) {
        m_shownFor += static_cast<float>(gameObject().world().time().unscaledDeltaTime());
        if (m_shownFor >= kShownSeconds) {
            m_showing = false;
            lbl_Note->gameObject().SetActive(false);
        }
        // While the note is up the store is not asked, so its text stays the same.
        return;
    }
    if (ShownThisRun()) return;
    const std::string text = TextFor(LocalStorage::Instance().LastSaveProblem());
    if (text.empty()) return;
    ShownThisRun() = true;
    m_showing = true;
    m_shownFor = 0;
    lbl_Note->SetText(text);
    lbl_Note->gameObject().SetActive(true);
}

void EnsureSaveProblemNote(World& world) {
    if (world.Find(SaveProblemNote::kObjectName, /*includeInactive=*/true)) return;
    UIRoot& root = MakeUIRoot(world, SaveProblemNote::kObjectName);
    root.gameObject().AddComponent<Panel>()->depth = kNoteDepth;
    GameObject& text = root.gameObject().AddChild("Note");
    text.transform().SetLocalPosition({0, kNoteY, 0});
    auto* label = text.AddComponent<Label>();
    label->SetFontSize(kNoteTextSize);
    label->color = kNoteInk;
    // Only the label's object is hidden. The root stays active, because Update on it has to run to
    // bring the label up.
    text.SetActive(false);
    auto* note = root.gameObject().AddComponent<SaveProblemNote>();
    note->lbl_Note = label;
}

}  // namespace meadow
