/*
 * Hands queued edits to the focused input in the order they were pushed, and drops the focus on a
 * press elsewhere.
 */
#include "platform/ui/text_entry.h"

#include "platform/core/game_object.h"
#include "platform/ui/text_input.h"

namespace meadow {

void TextEntry::Focus(TextInput& input) { m_focused = &input; }

void TextEntry::Blur() { m_focused = nullptr; }

void TextEntry::OnPointerDown(const GameObject* hit) {
    const TextInput* input = m_focused.Get();
    if (!input || &input->gameObject() == hit) return;
    if (hit && hit->GetComponentInParent<KeepsTextFocus>()) return;
    Blur();
}

void TextEntry::OnInput(World&) {
    if (m_queue.empty()) return;
    std::vector<Edit> edits;
    // The swap empties m_queue first, so edits pushed by a callback during the loop wait for the
    // next OnInput instead of disturbing the iteration.
    edits.swap(m_queue);
    for (const Edit& edit : edits) {
        // Looked up again per edit, because an Enter gives the focus up.
        TextInput* input = m_focused.Get();
        if (!input) break;  // typing with nothing focused goes nowhere
        switch (edit.kind) {
            case EditKind::Insert: input->Insert(edit.text); break;
            case EditKind::Erase: input->Backspace(); break;
            case EditKind::Enter: input->Submit(); break;
        }
    }
}

}  // namespace meadow
