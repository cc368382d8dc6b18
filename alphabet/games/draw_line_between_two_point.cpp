/*
 * Turns touches on tiles into lines and decides which pairs belong together. Touch messages open
 * and close an attempt, with isDrawEnable telling whether the next tile is the first or the
 * second, while Update stretches the open line to the pointer and ends the attempt when the
 * pointer lifts or strays. Both routes finish in CheckObjectMacthing, which either keeps the line
 * and counts the pair or passes to ReSet to undo the attempt. When enough pairs are counted, the
 * match screen is told to show its ending.
 */
#include "alphabet/games/draw_line_between_two_point.h"

#include <algorithm>
#include <cmath>

#include "alphabet/games/match_object_item_script.h"
#include "alphabet/games/match_screen.h"
#include "alphabet/games/my_match_trigger_script.h"
#include "data/util/util.h"
#include "frame/kit/controller_helpers.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "frame/sort_layer_scripts.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace meadow {
namespace {

constexpr const char* kDrawLineBetweenTwoPointLetterClips = "Sounds/onec/a_z/";
constexpr const char* kStarBurst = "FX/FX_Prefabs/fx_stars";
constexpr int kPairsPerSet = 4;

// A tile without the item script or its label yields an empty string, which CheckObjectMacthing
// refuses as half of a pair.
std::string LetterOf(GameObject& tile) {
    const auto* item = tile.GetComponent<MatchObjectItemScript>();
    return item && item->lbl_Letter ? item->lbl_Letter->text() : std::string();
}

}  // namespace

void DrawLineBetweenTwoPoint::Start() {
    if (m_UIPanel) {
        m_UIPanel->bottomAnchor.absolute = kPanelBottomOffset;
        m_UIPanel->topAnchor.absolute = kPanelTopOffset;
    }
    InitDrawLine();
}

void DrawLineBetweenTwoPoint::InitDrawLine() {
    World& world = gameObject().world();
    // The list holds only the lines of right pairs. Each reference is tested because its object
    // may already have been destroyed.
    for (const Ref<GameObject>& kept : lineRendererList)
        if (kept) world.Destroy(kept.Get());
    lineRendererList.clear();
    isMousePressed = false;
    pointsList.clear();
    arrColor = Util::Shuffle(arrColor);
}

bool DrawLineBetweenTwoPoint::IsOutOfBound(Vec2 screenPosition) const {
    World& world = gameObject().world();
    const Camera* camera = Camera::ForLayer(world, gameObject().layer());
    // Without a camera or panel the position can't be measured, so it counts as outside and Update
    // ends the attempt.
    if (!camera || !m_UIPanel) return true;
    const Vec3 local = transform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}));
    const Rect area = m_UIPanel->localRect();
    // The limit is measured from this object's origin, not from the panel's edge: with a panel
    // 1000 wide, x may go from -600 to 600.
    return std::abs(local.x) > kAreaOfPanel * area.width || std::abs(local.y) > kAreaOfPanel * area.height;
}

void DrawLineBetweenTwoPoint::HandleMessage(GameMessage message) {
    if (message.Type != GameMessageType::OBJECT_MATCH_TOUCH_TRUE) return;
    GameObject* tile = message.GameObjectValue.Get();
    if (!tile) return;
    if (!isDrawEnable)
        ChooseFirst(*tile);
    else
        ChooseSecond(*tile);
}

void DrawLineBetweenTwoPoint::ChooseFirst(GameObject& tile) {
    isDrawEnable = true;
    strQus = LetterOf(tile);
    listMatchObject.emplace_back(&tile);
    isMousePressed = true;
    // Must come before the centre is added, because it empties pointsList.
    CreatAndInitLineRenderer();
    const Vec3 centre = tile.transform().position();
    pointsList.push_back(centre);
    if (line) {
        line->SetPositionCount(1);
        line->SetPosition(0, centre);
    }
}

void DrawLineBetweenTwoPoint::ChooseSecond(GameObject& tile) {
    isDrawEnable = false;
    strAns = LetterOf(tile);
    listMatchObject.emplace_back(&tile);
    // Judged before the line is finished: a wrong pair goes through ReSet, which clears `line`, so
    // the block below runs for a kept line only.
    CheckObjectMacthing();
    // A kept line joins the two centres, wherever the finger was.
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(1, tile.transform().position());
    }
}

void DrawLineBetweenTwoPoint::Update() {
    if (!isDrawEnable || Settings::get().isPauseScreenOpen) return;
    const Input& input = gameObject().world().input();
    if (input.GetPointerUp()) {
        EndAttempt();
        return;
    }
    if (!isMousePressed) return;
    if (IsOutOfBound(input.pointerPosition())) {
        EndAttempt();
        return;
    }
    FollowFinger(input.pointerPosition());
}

void DrawLineBetweenTwoPoint::EndAttempt() {
    isMousePressed = false;
    // With an attempt still open strAns is empty, so this check fails and ReSet clears up.
    if (isDrawEnable) CheckObjectMacthing();
}

void DrawLineBetweenTwoPoint::FollowFinger(Vec2 pointer) {
    if (!MyCamera) return;
    mousePos = MyCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // Skips a pointer that hasn't moved since the last point, and also one exactly on the starting
    // centre.
    if (std::find(pointsList.begin(), pointsList.end(), mousePos) != pointsList.end()) return;
    // Keeps the list at two points, the centre and the finger: [C] becomes [C, P1], then [C, P2].
    // Adding every point would draw the finger's trail in place of a straight band.
    if (pointsList.size() == 2)
        pointsList[1] = mousePos;
    else
        pointsList.push_back(mousePos);
    if (line) line->SetPositions(pointsList);
}

void DrawLineBetweenTwoPoint::CreatAndInitLineRenderer() {
    World& world = gameObject().world();
    GameObject& object = world.CreateObject("Line", m_Parent ? &m_Parent->transform() : nullptr);
    object.transform().SetLocalPosition(kLineLocalPosition);
    object.AddComponent<LineRendererSortLayerScript>()->iSortingOrder = kLineSortingOrder;
    auto* renderer = object.AddComponent<LineRenderer>();
    renderer->material = _material;
    renderer->SetPositionCount(0);
    renderer->startWidth = renderer->endWidth = kLineWidth;
    // The colour follows the number of pairs found, so a failed attempt gets the same colour again
    // and the next pair moves on. The modulo wraps when there are more pairs than colours; an
    // empty list gives black.
    const Color colour = arrColor.empty() ? Color{0, 0, 0, 1}
                                          : arrColor[static_cast<std::size_t>(iCorrectCount) % arrColor.size()];
    renderer->startColor = renderer->endColor = colour;
    renderer->useWorldSpace = false;
    line = renderer;
    lineRenderer = &object;
    pointsList.clear();
}

void DrawLineBetweenTwoPoint::CheckObjectMacthing() {
    isDrawEnable = false;
    // Equal text passes, and so does text differing in case: "a" with "A" matches through Lower,
    // "A" with "a" through Upper. The empty tests stop two tiles without letters from matching
    // each other.
    const bool right = !strQus.empty() && !strAns.empty() &&
                       (strQus == strAns || strQus == Lower(strAns) || strQus == Upper(strAns));
    if (!right) {
        ReSet();
        return;
    }
    // Has to run before strQus is cleared below; "A" and "a" both lead to the clip named "a".
    PlaySoundClipFromResource(kDrawLineBetweenTwoPointLetterClips + Lower(strQus));
    for (const Ref<GameObject>& tile : listMatchObject)
        if (tile) ParticalEffect(*tile);
    lineRendererList.push_back(lineRenderer);
    strQus.clear();
    strAns.clear();
    // Matched tiles are dropped with isPointTouch left as it is; ReSet is what sets it back to
    // false, for the tiles of a failed attempt.
    listMatchObject.clear();
    if (_ObjectMatchingScript) _ObjectMatchingScript->HideDemonstration();
    const int pairs = _ObjectMatchingScript ? _ObjectMatchingScript->iMaxItemInRow : kPairsPerSet;
    // With four pairs the count goes 1, 2, 3, and the fourth returns it to 0, ready for the next
    // set, and starts the ending.
    if (++iCorrectCount >= pairs) {
        iCorrectCount = 0;
        if (_ObjectMatchingScript) _ObjectMatchingScript->StartRoutine(_ObjectMatchingScript->ShowGameOver());
    }
}

void DrawLineBetweenTwoPoint::ReSet() {
    strQus.clear();
    strAns.clear();
    for (const Ref<GameObject>& tile : listMatchObject)
        if (tile)
            if (auto* trigger = tile->GetComponent<MyMatchTriggerScript>()) trigger->isPointTouch = false;
    listMatchObject.clear();
    // Both references are cleared along with the object, so later `if (line)` tests don't depend
    // on when the destruction takes effect.
    if (lineRenderer) gameObject().world().Destroy(lineRenderer.Get());
    lineRenderer = nullptr;
    line = nullptr;
}

void DrawLineBetweenTwoPoint::ParticalEffect(GameObject& tile) {
    World& world = gameObject().world();
    // The burst shares the tile's parent, which is why the tile's local position can be copied to
    // it unchanged.
    GameObject* burst = world.Instantiate(kStarBurst, tile.transform().parent());
    if (!burst) return;
    burst->SetName("fx_stars");
    burst->transform().SetLocalPosition(tile.transform().localPosition());
    burst->transform().SetLocalScale({kBurstScale, kBurstScale, kBurstScale});
    if (auto* particles = burst->GetComponent<ParticleSystem>())
        if (const auto* sprite = tile.GetComponent<Sprite>()) particles->sortingOrder = sprite->depth + 2;
    world.Destroy(burst, kBurstSeconds);
}

}  // namespace meadow
