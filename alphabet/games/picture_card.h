#pragma once
// One picture card of the picture-card game (the template m_CardPrefab): a card body that turns
// between its back and its face, the picture on the face, and a countdown above the picture
// while the cards are shown. Every step of its animations is safe against the card going away.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace meadow {

class Label;
class Sprite;

class CardPrefabScript : public Component {
public:
    // The body; its tap is the card's tap. The picture is its child, the countdown the picture's.
    Sprite* m_Card = nullptr;
    Sprite* m_Object = nullptr;
    Label* m_lbl_Count = nullptr;
    // The card's word (a WordClipName), also the name of its picture.
    std::string strObjectname;
    bool isOpen = false;
    // The body face down and face up.
    Color closeCardColor;
    Color closeOpenColor;
    int iCardW = 0;

    // The countdown starts blank.
    void Awake() override;

    // The word and its picture: the picture iCardW - 40 wide in its own proportions, the body iCardW.
    void InitCard(const std::string& strName);
    // Face down at once, `w` wide; `h` has no effect.
    void ShowCloseCard(int w, int h, const std::string& strName);
    // Face up at once, `w` wide.
    void ShowOpenCard(int w, const std::string& strName);

    // After `delay`, turns face up over 1 s, saying the word half-way when asked.
    Routine PlayCardOpenAnim(float delay, bool isPlaySound);
    // Counts down from 3 at once; after `delay`, ends the countdown and turns face down over 1 s.
    Routine PlayCardCloseAnim(float delay);
    // After `delay`, grows over the other cards and back, with praise.
    Routine PlayCardCorrectAnim(float delay);
    // Shows `value`, then every `delay` one less, then nothing after 0.
    Routine UpdateTimer(float delay, int value);

private:
    void ShowFaceDown();
    void ShowFaceUp();
};

}  // namespace meadow
