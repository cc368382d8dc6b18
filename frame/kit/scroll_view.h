#pragma once
// A list that a finger drags up and down inside a clipping panel, with a bar at its side that
// shows which part is in view. Taps reach only what is inside the view: colliders of the list that
// are scrolled out of it are switched off.
//
//   ScrollView& view = AddScrollView(panel, "ReadScrollView", {0, -50}, {880, 430}, depth);
//   Table& list = *view.content()->gameObject().AddComponent<Table>();

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/sprite.h"

namespace meadow {

class ScrollView : public Component {
public:
    // The list; its top edge sits on the top of the view when it is scrolled to the start.
    Transform* content() const;
    void SetContent(Transform* list) { m_content = list ? &list->gameObject() : nullptr; }
    // The bar's thumb, moved along a track of the view's height.
    Ref<Sprite> thumb;

    // Moves the list by `dy` UI units (up is positive), kept within the list's length.
    void ScrollBy(float dy);
    // Back to the top of the list.
    void ScrollToStart();

    void Update() override;

private:
    Panel* View() const;
    float ContentHeight() const;
    void ApplyBounds();
    void ShowThumb(float contentHeight);
    void EnableVisibleColliders();

    Ref<GameObject> m_content;
    float m_offset = 0;  // how far the list is scrolled down from its start
};

// Forwards drags that start on its object (a row, the view's backdrop) to the nearest ScrollView above it.
class DragScrolls : public Component, public PointerTarget {
public:
    void OnPointerDrag(Vec2 pixels) override;
};

// A clipping panel at `at` of `size` with a list inside, a backdrop that takes drags between rows,
// and a bar ("<name>Bar") to its right. Returns the view; its bar is `thumb`'s parent.
ScrollView& AddScrollView(GameObject& parent, const std::string& name, Vec3 at, Vec2 size, int panelDepth);

}  // namespace meadow
