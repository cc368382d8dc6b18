/*
 * Builds pieces of the tracing scene under a parent the caller gives and returns handles to what
 * it made. Checkpoint groups and star rows have to exist before AddPlayHandler runs, because it
 * takes the groups and copies the lit-star pointers into the scorer. Checkpoint groups and lit
 * stars are left inactive, so something else has to switch them on.
 */
#include "alphabet/letters/tracing_parts.h"

#include "frame/kit/scene_parts.h"
#include "alphabet/letters/my_trigger_script.h"
#include "alphabet/letters/play_handler.h"
#include "frame/message_subscriber_controller.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr Vec2 kStarSize{100, 100};
constexpr Vec2 kCrayonSize{64, 180};

}  // namespace

GameObject& AddCheckpointGroup(GameObject& parent, const std::string& name, const std::vector<CheckpointSpot>& spots,
                               float colliderSide, int depth) {
    GameObject& group = parent.AddChild(name);
    for (const CheckpointSpot& spot : spots) {
        Sprite& dot = AddSprite(group, spot.name, "Trace_Dot", {spot.at.x, spot.at.y, 0}, depth);
        auto* collider = dot.gameObject().AddComponent<BoxCollider>();
        // The side is used unscaled, in the group's units, whatever size the dot's sprite has.
        collider->size = {colliderSide, colliderSide, 0};
        Subscribe(dot.gameObject(), *dot.gameObject().AddComponent<MyTriggerScript>(), {GameMessageType::RESET_ALPHABET});
    }
    // Hidden only once its dots are in; the dots keep their own active flag, so activating the
    // group brings them all back together.
    group.SetActive(false);
    return group;
}

StarRow AddStarRow(GameObject& parent, const std::string& name, Vec3 at, Vec2 step, float scale, int depth) {
    StarRow stars;
    GameObject& row = parent.AddChild(name);
    row.transform().SetLocalPosition(at);
    stars.row = &row;
    for (int i = 0; i < 3; ++i) {
        const std::string star = "Star_" + std::to_string(i + 1);
        GameObject& holder = row.AddChild(star);
        // i - 1 runs -1, 0, 1, which keeps the middle star on the row's origin: a step of (0, -66)
        // puts the stars at y = 66, 0 and -66, so Star_1 is on top.
        holder.transform().SetLocalPosition({step.x * static_cast<float>(i - 1), step.y * static_cast<float>(i - 1), 0});
        AddSprite(holder, star + "_Off", "Star_Off", {}, depth, kStarSize * scale);
        // One depth above the dark star of the same size, so a lit star covers it when activated.
        Sprite& on = AddSprite(holder, star + "_On", "Star_On", {}, depth + 1, kStarSize * scale);
        on.gameObject().SetActive(false);
        stars.on[static_cast<std::size_t>(i)] = &on;
    }
    return stars;
}

Crayons AddCrayons(GameObject& parent, const std::string& name, Vec3 at, float spacing, float scale, int depth) {
    Crayons crayons;
    GameObject& widget = parent.AddChild(name);
    widget.transform().SetLocalPosition(at);
    crayons.widget = &widget;
    // Pairs with colours by index, so both lists must keep the same order or a crayon lands in the
    // wrong field.
    GameObject** slots[] = {&crayons.red, &crayons.yellow, &crayons.blue};
    const char* colours[] = {"Red", "Yellow", "Blue"};
    for (int i = 0; i < 3; ++i) {
        // At scale 0.75 a crayon is 48 wide, so a spacing of 52 leaves a gap of 4 between
        // neighbours.
        Sprite& crayon = AddSprite(widget, std::string(colours[i]) + "Crayon", std::string("Crayon_") + colours[i],
                                   {spacing * static_cast<float>(i - 1), 0, 0}, depth, kCrayonSize * scale);
        ResizeCollider(crayon);
        *slots[i] = &crayon.gameObject();
    }
    return crayons;
}

PlayHandler& AddPlayHandler(GameObject& parent, std::vector<GameObject*> upperGroups,
                            std::vector<GameObject*> lowerGroups, const StarRow& first, const StarRow& second) {
    GameObject& o = parent.AddChild("PlayHandler");
    auto* handler = o.AddComponent<PlayHandler>();
    handler->arrAlphPoints = std::move(upperGroups);
    handler->arrSmallAlphPoints = std::move(lowerGroups);
    // Slot 0 is Star_1. The first row fills the plain fields and the second the _Free ones, so the
    // order of the two arguments matters.
    handler->m_Start_1_On = first.on[0];
    handler->m_Start_2_On = first.on[1];
    handler->m_Start_3_On = first.on[2];
    handler->m_Start_1_On_Free = second.on[0];
    handler->m_Start_2_On_Free = second.on[1];
    handler->m_Start_3_On_Free = second.on[2];
    Subscribe(o, *handler, {GameMessageType::PLAY, GameMessageType::RESET_ALPHABET});
    return *handler;
}

}  // namespace meadow
