#pragma once
// The shapes game ("ShapeMiniScene"): a hero walks up to a gap and thinks of shapes; the outline of
// one of them waits in the gap and five shape cards lie in a row. The child drags the matching card
// into the outline: it snaps in, the bubble says "Well Done" and the hero walks on over it to the
// next question. A wrong card flies back, the bubble says "Try Again" and half a star goes. After
// three questions a panel shows the stars left, and its button leads back to the activity menu.

#include <string>
#include <vector>

#include "alphabet/games/shape_names.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "platform/physics/collider.h"

namespace meadow {

class Label;
class Loop_BG_Sound_Manager;
class SpriteAnimation;
class Sprite;
class Table;
class TextureWidget;
class ThoughtPopUpScript;
class Widget;

class ShapeSceneScript : public Component {
public:
    static constexpr int MAX_SMALL_CARD_COUNT = 5;
    static constexpr int MAX_QUS_OUNT = 3;
    static constexpr float kStarsAtStart = 3;
    static constexpr float kWrongDropCost = 0.5f;

    ShapeNames arrQus = AllShapeNames();
    std::vector<int> arrQusIndex;
    int iCurrentQusCount = 0;
    float fMaxStarValues = kStarsAtStart;
    // True from a right drop until the next question is dealt: nothing is picked up or judged.
    bool isQusAnswered = false;
    bool isAttechedObject = false;
    // The card being dragged or, after a drop, the card last dragged.
    Ref<GameObject> m_AttachedObject;
    Ray ray;
    RaycastHit hit;

    // Set in the scene.
    std::vector<Sprite*> arrStarts;
    std::vector<Sprite*> arrDoneStarts;
    Label* m_lbl_QusCount = nullptr;
    Template m_CardPrefab;
    Table* m_SmallCardTable = nullptr;
    GameObject* m_FinaleBox = nullptr;
    Sprite* m_Hero = nullptr;
    SpriteAnimation* m_HeroAni = nullptr;
    ThoughtPopUpScript* thoughtPopUpScript = nullptr;
    GameObject* m_LeftBG = nullptr;
    GameObject* m_RightBG = nullptr;
    Widget* m_BaseContainer = nullptr;
    GameObject* m_Exit_Panel_p3 = nullptr;
    GameObject* m_NoExitButton = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine HeroMoveFromStart(float delay);
    void DisplayCard();
    void IncQusCount();
    void CheckIsCorrectPos();
    Routine ThoughtPopUp(float delay, bool isGo, bool isText, bool isShapes, std::string strTextToBeChang);
    Routine HeroMoveToEnd(float delay, Vec3 position);
    Routine DeletObject(float delay);
    Routine NextQusGenrating(float delay);
    // Shows the result panel.
    Routine ExitButtonOnTap(float delay);
    void OkButtonOnTap();
    void NoButtonOnTap();
    Routine LoadScene(float delay, std::string sceneName);

private:
    void PickUp(GameObject& object);
    void DragTo(Vec2 pointer);
    // Sets the bubble now, dropping any change still waiting (a late "icon again" must not
    // replace a "Well Done").
    void SetBubble(bool isGo, bool isText, bool isShapes, const std::string& text = {});
    void ApplyBubble(bool isGo, bool isText, bool isShapes, const std::string& text);
    void BubbleLater(float delay, bool isGo, bool isText, bool isShapes, std::string text = {});
    void ScaleGapSides(float seconds, Vec3 scale);
    bool ResultShowing() const;

    RoutineHandle m_bubbleChange;
};

}  // namespace meadow
