// The shapes scene. Everything the hero walks on lives in the base container, a band as wide as the
// screen: the two sides of the gap (each scaled from its outer end, so at 1.3 wide they meet in the
// middle and close the gap), the ground beyond them, the target outline in the gap, and the hero
// with the thought bubble over its head. The card row lies along the top, smaller than the
// outline; a card picked up is moved into the base container and shows at its full size.
#include "alphabet/games/shapes_scene.h"

#include <string>

#include "alphabet/common/alphabet_music.h"
#include "alphabet/games/finale_object_script.h"
#include "alphabet/games/shape_names.h"
#include "alphabet/games/shape_prefab_script.h"
#include "alphabet/games/shapes_screen.h"
#include "alphabet/games/thought_pop_up_script.h"
#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite_animation.h"
#include "platform/ui/table.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

// The base container, and what lies in it (its units).
constexpr float kBaseY = -180;
constexpr float kBaseHeight = 360;
constexpr float kGapHalfWidth = 110;
// At 1.3 wide a side grows by 0.3 x its width: this much takes its curved cliff over the middle
// of the gap, down to the bottom of the screen, so the sides close it whole.
constexpr float kSideWidth = 650;
constexpr Vec2 kGroundSize{kSideWidth, 260};
constexpr float kGroundY = -70;
// The ground beyond each side, reaching past the edge of the widest screens; its inner end lies
// under the side.
constexpr float kFarGroundWidth = 900;
constexpr float kFarGroundOverlap = 160;
constexpr float kTargetY = -60;
constexpr Vec3 kHeroAt{-2000, 90, 0};  // off screen until the first walk places it
constexpr float kHeroFramesPerSecond = 8;
constexpr Vec3 kBubbleAt{150, 165, 0};
constexpr float kBubbleScale = 0.75f;
constexpr Vec3 kBubbleIconAt{12, 18, 0};
constexpr float kBubbleTextSize = 44;
constexpr float kBubbleTextWidth = 250;

// The card row along the top.
constexpr Vec3 kRowAt{0, 230, 0};
constexpr float kRowScale = 0.8f;
constexpr Vec2 kCardPadding{12, 0};

// The question count and its stars in the top corners.
constexpr Vec3 kShapesCountAt{80, -42, 0};
constexpr float kShapesCountSize = 48;
constexpr Vec3 kFirstStarAt{-190, -42, 0};
constexpr float kStarStep = 60;
constexpr Vec2 kSmallStar{56, 56};

// The result panel.
constexpr int kResultDepth = 20;
constexpr Vec2 kShapesResultCardSize{560, 400};
constexpr float kResultStarsY = 50;
constexpr float kResultStarStep = 150;
constexpr Vec2 kBigStar{120, 120};
constexpr Vec3 kShapesOkAt{0, -110, 0};

constexpr int kFarGroundDepth = 0;
constexpr int kSideDepth = 1;
constexpr int kTargetDepth = 2;
constexpr int kHeroDepth = 3;
constexpr int kBubbleDepth = 5;
constexpr int kCardDepth = look::kAboveContentDepth;

Template ShapesCardTemplate() {
    return {"Card", [](GameObject& card) {
                auto* sprite = card.AddComponent<Sprite>();
                sprite->SetSpriteName(AllShapeNames().front());
                sprite->MakePixelPerfect();
                sprite->depth = kCardDepth;
                ResizeCollider(*sprite);
                sprite->autoResizeCollider = true;
                card.AddComponent<ShapePrefabScript>()->m_Object = sprite;
            }};
}

// A side of the gap (`outward` -1 on the left, 1 on the right): scaled about its outer end, the
// object's origin, and drawn from there towards the gap.
GameObject& AddGapSide(GameObject& base, const std::string& name, const std::string& sprite, float outward) {
    GameObject& side = base.AddChild(name);
    side.transform().SetLocalPosition({outward * (kGapHalfWidth + kSideWidth), kGroundY, 0});
    AddSprite(side, "Ground", sprite, {-outward * kSideWidth / 2, 0, 0}, kSideDepth, kGroundSize);
    AddSprite(base, "Far" + name, sprite,
              {outward * (kGapHalfWidth + kSideWidth + kFarGroundWidth / 2 - kFarGroundOverlap), kGroundY, 0},
              kFarGroundDepth, {kFarGroundWidth, kGroundSize.y});
    // The hero first sees the gap closed.
    side.transform().SetLocalScale({1.3f, 1, 1});
    return side;
}

GameObject& AddTarget(GameObject& base) {
    Sprite& outline = AddSprite(base, "FinaleBox", OutlineOf(AllShapeNames().back()), {0, kTargetY, 0}, kTargetDepth);
    outline.SetAlpha(0);
    auto& trigger = ResizeCollider(outline);
    trigger.isTrigger = true;
    outline.autoResizeCollider = true;
    outline.gameObject().AddComponent<FinaleObjectScript>()->m_Object = &outline;
    return outline.gameObject();
}

ThoughtPopUpScript& AddThoughtBubble(GameObject& hero) {
    Sprite& bubble = AddSprite(hero, "ThoughtBubble", "Thought_Bubble", kBubbleAt, kBubbleDepth);
    bubble.transform().SetLocalScale({kBubbleScale, kBubbleScale, 1});
    auto* thought = bubble.gameObject().AddComponent<ThoughtPopUpScript>();
    Sprite& icon = AddSprite(bubble.gameObject(), "Icon", thought->arrQus[static_cast<std::size_t>(thought->index)],
                             kBubbleIconAt, kBubbleDepth + 1);
    icon.transform().SetLocalScale({ThoughtPopUpScript::kIconScale, ThoughtPopUpScript::kIconScale, 1});
    Label& message = AddLabel(bubble.gameObject(), "Message", "", kBubbleTextSize, look::kTitle, kBubbleIconAt,
                              kBubbleDepth + 1);
    message.SetMaxWidth(kBubbleTextWidth);
    thought->m_UISprite = &icon;
    thought->m_lbl_Msg = &message.gameObject();
    bubble.gameObject().SetActive(false);
    return *thought;
}

// A star drawn by its fill: the gold part over a grey one.
Sprite& AddFillStar(GameObject& parent, const std::string& name, Vec3 at, Vec2 size, int depth, float fill) {
    Sprite& off = AddSprite(parent, name, "Star_Off", at, depth, size);
    Sprite& on = AddSprite(off.gameObject(), "On", "Star_On", {}, depth + 1, size);
    on.type = Sprite::Type::Filled;
    on.fillDirection = Sprite::FillDirection::Horizontal;
    on.SetFillAmount(fill);
    return on;
}

}  // namespace

void BuildShapeMiniScene(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Shapes");
    GameObject& controller = ui.AddChild("ShapeSceneScript");
    auto* screen = controller.AddComponent<ShapeSceneScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_CardPrefab = ShapesCardTemplate();

    // --- the ground, the gap and the hero
    Widget& base = AddContainer(controller, "BaseContainer", {0, kBaseY, 0}, {kSideWidth, kBaseHeight});
    base.SetAnchor(Side::Left, &ui, 0, 0);
    base.SetAnchor(Side::Right, &ui, 1, 0);
    screen->m_BaseContainer = &base;
    screen->m_LeftBG = &AddGapSide(base.gameObject(), "LeftBG", "Gap_Left", -1);
    screen->m_RightBG = &AddGapSide(base.gameObject(), "RightBG", "Gap_Right", 1);
    screen->m_FinaleBox = &AddTarget(base.gameObject());

    Sprite& hero = AddSprite(base.gameObject(), "Hero", "hero_walk_01", kHeroAt, kHeroDepth);
    auto* walk = hero.gameObject().AddComponent<SpriteAnimation>();
    walk->SetNamePrefix("hero_walk_0");
    walk->framesPerSecond = kHeroFramesPerSecond;
    walk->SetEnabled(false);
    screen->m_Hero = &hero;
    screen->m_HeroAni = walk;
    screen->thoughtPopUpScript = &AddThoughtBubble(hero.gameObject());

    // --- the card row
    GameObject& row = controller.AddChild("SmallCardTable");
    row.transform().SetLocalPosition(kRowAt);
    row.transform().SetLocalScale({kRowScale, kRowScale, 1});
    auto* table = row.AddComponent<Table>();
    table->pivot = Pivot::Center;
    table->cellAlignment = Pivot::Center;
    table->padding = kCardPadding;
    // Laid out when a question is dealt, never by itself.
    table->SetEnabled(false);
    screen->m_SmallCardTable = table;

    // --- the question count and its stars
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});
    screen->m_lbl_QusCount = &AddLabel(topLeft, "QusCount", "", kShapesCountSize, look::kTitle, kShapesCountAt, look::kContentDepth);
    for (int i = 0; i < ShapeSceneScript::MAX_QUS_OUNT; ++i) {
        const Vec3 at{kFirstStarAt.x + kStarStep * static_cast<float>(i), kFirstStarAt.y, 0};
        screen->arrStarts.push_back(
            &AddFillStar(topRight, "Star_" + std::to_string(i + 1), at, kSmallStar, look::kContentDepth, 1));
    }

    // --- the result panel
    Panel& result = AddOverlay(ui, "Exit_Panel_p3", kResultDepth);
    GameObject& card =
        AddSprite(result.gameObject(), "Card", "Panel_Green", {}, look::kContentDepth, kShapesResultCardSize).gameObject();
    for (int i = 0; i < ShapeSceneScript::MAX_QUS_OUNT; ++i) {
        const Vec3 at{kResultStarStep * static_cast<float>(i - 1), kResultStarsY, 0};
        screen->arrDoneStarts.push_back(
            &AddFillStar(card, "DoneStar_" + std::to_string(i + 1), at, kBigStar, look::kContentDepth + 1, 0));
    }
    screen->m_Exit_Panel_p3 = &result.gameObject();
    screen->m_NoExitButton = &AddButton(card, "OkButton", {.sprite = "Button_Ok", .depth = look::kContentDepth + 1}, kShapesOkAt);
}

}  // namespace meadow
