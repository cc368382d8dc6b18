#pragma once
// The line drawer and judge of the matching game. A tile touched first starts a line from its
// centre that follows the finger (a rubber band); the next tile touched ends the attempt: a right
// pair (the same letter in the other case) keeps its line between the two centres, says the letter
// and bursts into stars on both tiles; anything else takes the line away and frees the tiles. So
// does lifting the finger before a second tile, leaving the drawing area, and the pause screen.
//
// The drawing area: 0.6 of m_UIPanel's width and height either side of this object's origin.

#include <string>
#include <vector>

#include "frame/message_handler.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace meadow {

class Camera;
class LineRenderer;
class ObjectMatchingScript;
class Panel;

class DrawLineBetweenTwoPoint : public MessageHandler {
public:
    static constexpr float kLineWidth = 0.05f;  // world units, 18 UI units
    static constexpr Vec3 kLineLocalPosition{0, 0, -2000};
    static constexpr int kLineSortingOrder = 1;
    // The panel's bottom and top, from the screen's (set when the scene starts).
    static constexpr float kPanelBottomOffset = 40;
    static constexpr float kPanelTopOffset = -100;
    static constexpr float kAreaOfPanel = 0.6f;
    static constexpr float kBurstScale = 2;
    static constexpr float kBurstSeconds = 3.1f;

    // Set in the scene.
    ObjectMatchingScript* _ObjectMatchingScript = nullptr;
    Panel* m_UIPanel = nullptr;
    std::string _material;
    Camera* MyCamera = nullptr;
    GameObject* m_Parent = nullptr;

    Ref<LineRenderer> line;
    Ref<GameObject> lineRenderer;
    std::vector<Ref<GameObject>> lineRendererList;
    bool isMousePressed = false;
    std::vector<Vec3> pointsList;
    Vec3 mousePos{};
    int iCorrectCount = 0;
    std::vector<Color> arrColor{Color{0, 0, 0, 1}, Color{1, 0.92156863f, 0.015686275f, 1}, Color{0, 0, 1, 1},
                                Color{0, 1, 0, 1}};
    bool isDrawEnable = false;
    std::string strQus;
    std::string strAns;
    std::vector<Ref<GameObject>> listMatchObject;

    void Start() override;
    void Update() override;
    void HandleMessage(GameMessage message) override;

    // A fresh set: no lines, no attempt, the colours in a new order.
    void InitDrawLine();
    bool IsOutOfBound(Vec2 screenPosition) const;
    void CreatAndInitLineRenderer();
    void CheckObjectMacthing();
    // Ends the attempt in progress as lifting the finger does: its line goes, its tile is freed.
    void EndAttempt();
    void ReSet();
    void ParticalEffect(GameObject& tile);

private:
    void ChooseFirst(GameObject& tile);
    void ChooseSecond(GameObject& tile);
    void FollowFinger(Vec2 pointer);
};

}  // namespace meadow
