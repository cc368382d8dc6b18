#include "frame/message_bus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/message_subscriber_controller.h"
#include "platform/core/world.h"

namespace meadow {
namespace {

std::vector<std::string> g_heard;

// Notes what it hears, then runs its reaction (which may use the bus again).
class Listener : public MessageHandler {
public:
    explicit Listener(std::string name) : m_name(std::move(name)) {}
    void HandleMessage(GameMessage message) override {
        g_heard.push_back(m_name + ":" + std::to_string(static_cast<int>(message.Type)) + ":" +
                          std::to_string(message.IntValue));
        if (reaction) reaction(message);
    }
    std::function<void(GameMessage&)> reaction;

private:
    std::string m_name;
};

class MessageBusTest : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    void TearDown() override {
        for (auto& subscriber : direct) MessageBus::Instance().RemoveSubscriber(subscriber);
    }

    // A listener subscribed by a controller beside it, as scenes place them.
    Listener& Placed(const std::string& name, std::vector<GameMessageType> types) {
        GameObject& object = world.CreateObject(name);
        auto* listener = object.AddComponent<Listener>(name);
        auto* controller = object.AddComponent<MessageSubscriberController>();
        controller->MessageTypes = std::move(types);
        controller->Handler = listener;
        return *listener;
    }
    // A listener subscribed straight on the bus.
    std::shared_ptr<MessageSubscriber> Direct(Listener& listener, std::vector<GameMessageType> types) {
        auto subscriber = std::make_shared<MessageSubscriber>(MessageSubscriber{std::move(types), &listener});
        MessageBus::Instance().AddSubscriber(subscriber);
        direct.push_back(subscriber);
        return subscriber;
    }
    static void Send(GameMessageType type, int value = 0) {
        GameMessage message;
        message.Type = type;
        message.IntValue = value;
        MessageBus::Instance().SendMessage(message);
    }
    void Frame() { world.Step(1.0 / 60); }

    World world;
    std::vector<std::shared_ptr<MessageSubscriber>> direct;
};

TEST_F(MessageBusTest, DeliversInSubscriptionOrderToTheTypesListed) {
    Placed("first", {GameMessageType::PLAY});
    Placed("second", {GameMessageType::RESET_ALPHABET, GameMessageType::PLAY});
    Placed("third", {GameMessageType::PLAY});
    Frame();
    Send(GameMessageType::PLAY, 1);
    Send(GameMessageType::RESET_ALPHABET, 4);
    Send(GameMessageType::OBJECT_MATCH_TOUCH_FALSE);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"first:1:1", "second:1:1", "third:1:1", "second:2:4"}));
}

TEST_F(MessageBusTest, EveryHandlerGetsItsOwnCopy) {
    Listener& first = Placed("first", {GameMessageType::PLAY});
    Placed("second", {GameMessageType::PLAY});
    first.reaction = [](GameMessage& message) { message.IntValue = 99; };
    Frame();
    GameMessage message;
    message.Type = GameMessageType::PLAY;
    message.IntValue = 1;
    MessageBus::Instance().SendMessage(message);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"first:1:1", "second:1:1"}));
    EXPECT_EQ(message.IntValue, 1);
}

TEST_F(MessageBusTest, AMessageSentByAHandlerIsDeliveredBeforeTheOuterOneGoesOn) {
    Listener& scorer = Placed("scorer", {GameMessageType::PLAY});
    Placed("board", {GameMessageType::RESET_ALPHABET, GameMessageType::PLAY});
    scorer.reaction = [](GameMessage&) { Send(GameMessageType::RESET_ALPHABET, -1); };
    Frame();
    Send(GameMessageType::PLAY, 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"scorer:1:1", "board:2:-1", "board:1:1"}));
}

TEST_F(MessageBusTest, ASubscriberAddedDuringDeliveryIsReachedByIt) {
    Listener& first = Placed("first", {GameMessageType::PLAY});
    Listener& late = *world.CreateObject("late").AddComponent<Listener>("late");
    first.reaction = [&](GameMessage&) {
        if (direct.empty()) Direct(late, {GameMessageType::PLAY});
    };
    Frame();
    Send(GameMessageType::PLAY, 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"first:1:1", "late:1:1"}));
}

TEST_F(MessageBusTest, ASubscriberRemovedDuringDeliveryShiftsTheNextOnePast) {
    Listener& a = *world.CreateObject("a").AddComponent<Listener>("a");
    Listener& b = *world.CreateObject("b").AddComponent<Listener>("b");
    Listener& c = *world.CreateObject("c").AddComponent<Listener>("c");
    auto first = Direct(a, {GameMessageType::PLAY});
    Direct(b, {GameMessageType::PLAY});
    Direct(c, {GameMessageType::PLAY});
    a.reaction = [&](GameMessage&) { MessageBus::Instance().RemoveSubscriber(first); };
    Send(GameMessageType::PLAY, 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:1:1", "c:1:1"}));
    g_heard.clear();
    Send(GameMessageType::PLAY, 2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b:1:2", "c:1:2"}));
}

TEST_F(MessageBusTest, ATypeListedTwiceIsHeardTwiceUntilTheControllerGoes) {
    Placed("twice", {GameMessageType::PLAY, GameMessageType::PLAY});
    Placed("once", {GameMessageType::PLAY});
    Frame();
    Send(GameMessageType::PLAY, 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"twice:1:1", "twice:1:1", "once:1:1"}));

    g_heard.clear();
    world.Destroy(world.Find("twice"));
    Frame();
    Send(GameMessageType::PLAY, 2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"once:1:2"}));
}

TEST_F(MessageBusTest, AFinishedScenesHandlersHearNothing) {
    world.RegisterScene("Trace", [this](World&) { Placed("checkpoint", {GameMessageType::RESET_ALPHABET}); });
    world.RegisterScene("Menu", [](World& w) { w.CreateObject("menu"); });
    world.LoadSceneNow("Trace");
    Frame();
    Send(GameMessageType::RESET_ALPHABET, 3);
    world.LoadSceneNow("Menu");
    Send(GameMessageType::RESET_ALPHABET, 4);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"checkpoint:2:3"}));
}

TEST_F(MessageBusTest, AHandlerDestroyedBeforeItsSubscriptionIsPassedBy) {
    Listener& gone = *world.CreateObject("gone").AddComponent<Listener>("gone");
    Listener& kept = *world.CreateObject("kept").AddComponent<Listener>("kept");
    Direct(gone, {GameMessageType::PLAY});
    Direct(kept, {GameMessageType::PLAY});
    world.Destroy(world.Find("gone"));
    Frame();
    Send(GameMessageType::PLAY, 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"kept:1:1"}));
}

TEST_F(MessageBusTest, NoSubscriptionStartsBeforeTheSceneDoes) {
    Placed("early", {GameMessageType::PLAY});
    Send(GameMessageType::PLAY, 1);
    EXPECT_TRUE(g_heard.empty());
}

}  // namespace
}  // namespace meadow
