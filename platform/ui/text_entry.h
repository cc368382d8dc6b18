#pragma once
// Typed text on its way to the focused text input. The backend pushes what the keyboard (or the
// on-screen keyboard) produced; the edits reach the input before the frame's updates. While an
// input has focus `active()` is true, so the backend can show its keyboard.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace meadow {

class TextInput;

// Pressing this object, or anything below it, leaves the focus where it is: an on-screen keyboard
// types into the input that has it.
class KeepsTextFocus : public Component {};

class TextEntry : public WorldSystem {
public:
    static TextEntry& Of(World& world) { return world.System<TextEntry>(); }

    // --- the backend
    void Push(std::string utf8) { m_queue.push_back({EditKind::Insert, std::move(utf8)}); }
    void Backspace() { m_queue.push_back({EditKind::Erase, {}}); }
    void Submit() { m_queue.push_back({EditKind::Enter, {}}); }
    bool active() const { return m_focused.Get() != nullptr; }

    // --- inputs
    TextInput* focused() const { return m_focused.Get(); }
    void Focus(TextInput& input);
    void Blur();
    // A press anywhere but on the focused input's object (or on what keeps the focus) takes it away.
    void OnPointerDown(const GameObject* hit);

    void OnInput(World& world) override;
    void OnSceneUnloaded(World&) override { Blur(); }

private:
    enum class EditKind { Insert, Erase, Enter };
    struct Edit {
        EditKind kind;
        std::string text;
    };
    std::vector<Edit> m_queue;
    Ref<TextInput> m_focused;
};

}  // namespace meadow
