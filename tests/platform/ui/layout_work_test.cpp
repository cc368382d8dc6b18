// The layout does no work a frame does not need: a rectangle anchored inside a parent that turns
// (scaled through zero on x, as a card flips) keeps its place and size, and its text is not laid
// out again, while nothing it is tied to changes in its own space.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/font_metrics.h"
#include "platform/ui/label.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

// Approximate widths, counting how often text is measured.
class MeasureCountingMetrics : public FontMetrics {
public:
    float Measure(std::string_view utf8, float size, bool bold) const override {
        ++measured;
        return ApproximateFontMetrics().Measure(utf8, size, bold);
    }
    mutable int measured = 0;
};

class LayoutWorkTest : public testing::UITest {
protected:
    LayoutWorkTest() { FontMetrics::Install(world, metrics); }

    // A card: a body, a picture on it, and a count label anchored in a band above the picture,
    // shrinking its text to fit.
    void BuildCard() {
        body = &Add("Body");
        body->SetDimensions(220, 280);
        picture = &Add("Picture", &body->gameObject());
        picture->SetDimensions(180, 180);
        count = &Add<Label>("Count", &picture->gameObject());
        count->SetOverflow(Label::Overflow::ShrinkContent);
        count->SetFontSize(36);
        count->SetText("3");
        count->SetAnchor(Side::Left, &picture->gameObject(), 0, 0);
        count->SetAnchor(Side::Right, &picture->gameObject(), 1, 0);
        count->SetAnchor(Side::Bottom, &picture->gameObject(), 1, 2);
        count->SetAnchor(Side::Top, &picture->gameObject(), 1, 40);
        Step();
    }

    std::shared_ptr<MeasureCountingMetrics> metrics = std::make_shared<MeasureCountingMetrics>();
    Widget* body = nullptr;
    Widget* picture = nullptr;
    Label* count = nullptr;
};

TEST_F(LayoutWorkTest, ALabelInATurningCardKeepsItsPlaceAndIsNotLaidOutAgain) {
    BuildCard();
    const Vec3 at = count->transform().localPosition();
    EXPECT_NEAR(at.y, 90 + 2 + 19, 1e-3);
    EXPECT_FLOAT_EQ(count->width(), 180);
    EXPECT_FLOAT_EQ(count->height(), 38);
    const float drawnSize = count->drawnFontSize();
    metrics->measured = 0;

    struct Turn {
        const char* what;
        Vec3 bodyScale;
        Vec3 pictureScale;
    };
    // As a card turns face down: the picture folds flat at once, the body folds over 30 frames,
    // then opens mirrored; then it turns face up again.
    std::vector<Turn> turns;
    for (int frame = 0; frame <= 30; ++frame)
        turns.push_back({"folding", {1 - static_cast<float>(frame) / 30, 1, 1}, {0, 1, 1}});
    for (int frame = 0; frame <= 30; ++frame)
        turns.push_back({"opening mirrored", {-static_cast<float>(frame) / 30, 1, 1}, {0, 1, 1}});
    for (int frame = 0; frame <= 30; ++frame)
        turns.push_back({"face up again", {1, 1, 1}, {static_cast<float>(frame) / 30, 1, 1}});
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.what);
        body->transform().SetLocalScale(turn.bodyScale);
        picture->transform().SetLocalScale(turn.pictureScale);
        Step();
        EXPECT_NEAR(count->transform().localPosition().x, at.x, 1e-3);
        EXPECT_NEAR(count->transform().localPosition().y, at.y, 1e-3);
        EXPECT_FLOAT_EQ(count->width(), 180);
        EXPECT_FLOAT_EQ(count->height(), 38);
    }
    EXPECT_EQ(metrics->measured, 0) << "the text was laid out again";
    EXPECT_FLOAT_EQ(count->drawnFontSize(), drawnSize);

    // What it depends on does change it: a wider picture widens the band at once.
    picture->SetDimensions(200, 180);
    Step();
    EXPECT_FLOAT_EQ(count->width(), 200);
}

TEST_F(LayoutWorkTest, SettingWhatALabelAlreadyHasLaysNothingOut) {
    BuildCard();
    metrics->measured = 0;
    count->SetText("3");
    count->SetFontSize(36);
    count->SetBold(false);
    count->SetOverflow(Label::Overflow::ShrinkContent);
    count->SetMaxWidth(0);
    Step(3);
    EXPECT_EQ(metrics->measured, 0);
    count->SetFontSize(30);
    EXPECT_GT(metrics->measured, 0);
}

}  // namespace
}  // namespace meadow
