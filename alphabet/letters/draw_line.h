#pragma once
// The crayon of the write screen: strokes that follow the finger inside the writing area, three
// crayon colours, the eraser and the replay button. Strokes are only for the child to see; the
// checkpoints under them do the scoring.
//
// The writing area is the band to the right of this object's origin, half of m_UIPanel wide and
// 96 % of it high, centred on the origin's height. A press outside it draws nothing; leaving it
// ends the stroke.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace meadow {

class Camera;
class LineRenderer;
class Panel;
class WriteSceenScript;

class DrawLine : public Component {
public:
    static constexpr float kStrokeWidth = 0.14f;  // world units, about 50 UI units
    static constexpr Vec3 kStrokeLocalPosition{0, 0, -2000};
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kYellow{1, 1, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};
    static constexpr Vec3 kChosenCrayonScale{1.4f, 1.25f, 1.25f};

    // Set in the scene.
    std::vector<GameObject*> m_RedColorButton;
    std::vector<GameObject*> m_YellowColorButton;
    std::vector<GameObject*> m_BlueColorButton;
    WriteSceenScript* _WriteSceenScript = nullptr;
    Panel* m_UIPanel = nullptr;
    GameObject* m_EraserButton = nullptr;
    GameObject* m_ReplayButton = nullptr;
    std::string _material;  // texture of every stroke; empty draws plain colour
    Camera* MyCamera = nullptr;
    GameObject* m_Parent = nullptr;

    // The stroke being drawn and its points.
    LineRenderer* line = nullptr;
    bool isMousePressed = false;
    std::vector<Vec3> pointsList;
    Vec3 mousePos{};
    std::vector<Ref<GameObject>> lineRendererList;
    Color ColorSelected = Color::White();

    void Start() override;
    void Update() override;

    void InitDrawLine();
    // The yellow crayon, as if each yellow crayon were tapped in turn.
    void DefaultColor();
    bool IsOutOfBound(Vec2 screenPosition) const;
    void CreatAndInitLineRenderer();

    void EraserButtonTap(GameObject& button);
    void ReplayButtonOnTap(GameObject& button);
    void RedColorButtonOnTap(GameObject& button);
    void YellowColorButtonOnTap(GameObject& button);
    void BlueColorButtonOnTap(GameObject& button);
    void SetCrayonScale(GameObject& button);

    // What the eraser does, and then what the replay does before it presents the letter again:
    // drawing allowed again and the letter strip shown. The write screen uses it when the child
    // picks another letter.
    void ClearTracing();

private:
    void Erase();
    void AppendPoint(Vec3 point);
};

}  // namespace meadow
