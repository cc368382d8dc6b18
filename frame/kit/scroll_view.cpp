/*
 * A drag-scrolled list whose whole state is one number, m_offset. DragScrolls turns finger
 * movement into ScrollBy, which changes the offset; ApplyBounds then clamps it and derives the
 * rest from it: the list's position, the thumb, and which colliders take taps. Update repeats
 * ApplyBounds every frame. AddScrollView builds the panel, backdrop, list and bar and links them.
 */
#include "frame/kit/scroll_view.h"

#include <algorithm>

#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr float kBarWidth = 10;
constexpr float kBarGap = 14;
constexpr float kShortestThumb = 40;
constexpr Color kTrack{0.75f, 0.78f, 0.88f, 0.6f};
constexpr Color kThumb{0.42f, 0.5f, 0.78f, 1};

// The lowest edge of the shown widgets under `list`, in the list's units (the list starts at 0).
float LowestEdge(GameObject& list) {
    // Starting from 0 means the result is never positive, and a list without shown widgets
    // measures 0. Only direct children count, and those without a Widget are passed over.
    float lowest = 0;
    for (const auto& child : list.children()) {
        if (!child->activeSelf()) continue;
        auto* widget = child->GetComponent<Widget>();
        if (!widget) continue;
        Vec3 corners[4];
        widget->GetLocalCorners(corners);
        // corners[0] is the lower left corner, relative to the child and before its scale. A child
        // at y = -100 with that corner at -40 reaches down to -140, or to -120 at scale 0.5.
        const float bottom = child->transform().localPosition().y + corners[0].y * child->transform().localScale().y;
        lowest = std::min(lowest, bottom);
    }
    return lowest;
}

}  // namespace

Transform* ScrollView::content() const { return m_content ? &m_content->transform() : nullptr; }

Panel* ScrollView::View() const { return gameObject().GetComponent<Panel>(); }

float ScrollView::ContentHeight() const { return m_content ? -LowestEdge(*m_content) : 0; }

void ScrollView::ScrollBy(float dy) {
    m_offset += dy;
    ApplyBounds();
}

void ScrollView::ScrollToStart() {
    m_offset = 0;
    ApplyBounds();
}

// Repeated each frame because rows may be added, hidden or resized without the view being told.
void ScrollView::Update() { ApplyBounds(); }

void ScrollView::ApplyBounds() {
    Panel* view = View();
    if (!view || !m_content) return;
    const float height = ContentHeight();
    // A 1000 high list in a 430 high view scrolls from 0 to 570. For a list shorter than the view
    // the inner max gives 0, which pins it to the start and keeps the upper bound from falling
    // below the lower one, as std::clamp requires.
    m_offset = std::clamp(m_offset, 0.0f, std::max(0.0f, height - view->regionSize.y));
    const float top = view->regionCenter.y + view->regionSize.y / 2;
    const Vec3 at = m_content->transform().localPosition();
    // A larger offset lifts the list. With the region centred on 0 and 430 high, the list's top is
    // at 215 at the start and at 315 after scrolling 100.
    m_content->transform().SetLocalPosition({at.x, top + m_offset, at.z});
    ShowThumb(height);
    EnableVisibleColliders();
}

void ScrollView::ShowThumb(float contentHeight) {
    Panel* view = View();
    if (!thumb || !view) return;
    const float track = view->regionSize.y;
    const bool scrolls = contentHeight > track;
    thumb->gameObject().SetActive(scrolls);
    if (!scrolls) return;
    // The thumb is to the track as the view is to the list: 430 * 430 / 1000 = 184.9 for a 1000
    // high list. The minimum keeps it visible for very long ones.
    const float length = std::max(kShortestThumb, track * track / contentHeight);
    const float travel = track - length;
    // Runs from 0 at the start to 1 at the end. The return above ensures the list is longer than
    // the track, so this never divides by zero.
    const float share = m_offset / (contentHeight - track);
    const Vec3 at = thumb->transform().localPosition();
    thumb->SetHeight(length);
    // The thumb's middle goes from half a thumb below the track's top to half a thumb above its
    // bottom: with the numbers above, from 122.55 down to -122.55.
    thumb->transform().SetLocalPosition({at.x, track / 2 - length / 2 - travel * share, at.z});
}

// A collider takes taps only while its centre is inside the view.
void ScrollView::EnableVisibleColliders() {
    Panel* view = View();
    if (!view || !m_content) return;
    const Rect region = view->localRect();
    const Transform& viewTransform = transform();
    m_content->Visit([&](GameObject& o) {
        for (auto* collider : o.GetComponents<Collider>()) {
            // Brought into the view's own space, the one `region` is in, so the test holds
            // wherever the list has scrolled.
            const Vec3 centre = viewTransform.InverseTransformPoint(o.transform().TransformPoint(collider->center));
            // Written every frame for each collider under the list, so a collider switched on or
            // off by other code does not stay that way.
            collider->SetEnabled(region.Contains({centre.x, centre.y}));
        }
        return true;
    });
}

void DragScrolls::OnPointerDrag(Vec2 pixels) {
    auto* view = gameObject().GetComponentInParent<ScrollView>();
    auto* root = gameObject().GetComponentInParent<UIRoot>();
    // Drags come in pixels while the offset is in UI units: at 2 pixels per unit, a 60 pixel drag
    // scrolls 30.
    if (view && root) view->ScrollBy(pixels.y / root->pixelsPerUnit());
}

ScrollView& AddScrollView(GameObject& parent, const std::string& name, Vec3 at, Vec2 size, int panelDepth) {
    GameObject& viewObject = parent.AddChild(name);
    viewObject.transform().SetLocalPosition(at);
    auto* panel = viewObject.AddComponent<Panel>();
    panel->depth = panelDepth;
    panel->clipping = true;
    panel->regionSize = size;

    // Level with the rows, under them by depth, so taps on a row reach the row.
    Widget& backdrop = AddContainer(viewObject, "Backdrop", {}, size);
    backdrop.depth = look::kBackgroundDepth;
    ResizeCollider(backdrop);
    backdrop.gameObject().AddComponent<DragScrolls>();

    GameObject& list = viewObject.AddChild("List");
    auto* view = viewObject.AddComponent<ScrollView>();
    view->SetContent(&list.transform());

    // The bar is a child of `parent`, not of the view, because the view's panel clips and the bar
    // lies outside its region. For a view 880 wide at x = 0 it stands at 440 + 14 = 454.
    GameObject& bar = parent.AddChild(name + "Bar");
    bar.transform().SetLocalPosition({at.x + size.x / 2 + kBarGap, at.y, at.z});
    Sprite& track = AddSprite(bar, "Track", "Bracket_Line", {}, look::kContentDepth, {kBarWidth, size.y});
    track.color = kTrack;
    // Starts as high as the track; ShowThumb sets its real height and place, or hides it when the
    // list fits.
    Sprite& thumb = AddSprite(bar, "Thumb", "Bracket_Line", {}, look::kContentDepth + 1, {kBarWidth, size.y});
    thumb.color = kThumb;
    view->thumb = &thumb;
    return *view;
}

}  // namespace meadow
