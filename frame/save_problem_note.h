#pragma once
// A small note for a grown-up when the settings cannot be saved (a full disk, a read-only folder):
// "Settings can't be saved: the disk is full". It shows once per run, for a few seconds, at the bottom
// of the screen, over every scene of both suites, and takes no taps, so the child plays on. The store
// tries again at every change, so nothing more is needed to save once the disk has room again.
//
// It lives on a persistent object of its own, made with the first scene of a run (scene_table.cpp).

#include <string>

#include "platform/core/component.h"
#include "platform/io/atomic_file.h"
#include "platform/ui/label.h"

namespace meadow {

class World;

class SaveProblemNote : public Component {
public:
    static constexpr const char* kObjectName = "SaveProblemNote";
    // How long the note stays, in real seconds.
    static constexpr float kShownSeconds = 6;

    // The note's text for a problem; empty for none.
    static std::string TextFor(WriteProblem problem);

    Label* lbl_Note = nullptr;

    void Awake() override;
    void Update() override;

private:
    float m_shownFor = 0;
    bool m_showing = false;
};

// Makes the note's persistent object when the world has none yet.
void EnsureSaveProblemNote(World& world);

}  // namespace meadow
