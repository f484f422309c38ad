/*
 * Checks the static signal bus: Bind ties a receiver component to a category and name, and Send
 * runs the matching handlers in binding order before it returns. Handlers note their runs in
 * locals captured by reference. Bindings, observer and history are shared static state, so each
 * test counts on the reset done by UiTest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Signals.h"

namespace {

// Adds nothing to Component. The tests need a receiver only for its lifetime and for the state of
// its object: destroyed, inactive or part of a template.
class Receiver : public engine::Component {};

using SignalsTest = UiTest;

Receiver* MakeReceiver(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Receiver>();
}

TEST_F(SignalsTest, TheObserverSeesEverySignalBeforeItsReceiversUntilAReset) {
    std::vector<std::string> seen;
    Receiver* receiver = MakeReceiver("Receiver");
    ui::Signals::Bind(receiver, "Popups", "ServerDown",
                      [&seen](const std::string&) { seen.push_back("received"); });
    ui::Signals::SetObserver([&seen](const ui::SignalRecord& signal) {
        seen.push_back(signal.category + "/" + signal.name + ":" + signal.payload);
    });
    ui::Signals::Send("Popups", "ServerDown", "Server is down - ConnectionError");
    // Nothing is bound to this pair, yet the observer sees it. The payload left out arrives empty,
    // hence "General/Unbound:" with nothing after the colon.
    ui::Signals::Send("General", "Unbound");
    EXPECT_EQ(seen, (std::vector<std::string>{"Popups/ServerDown:Server is down - ConnectionError",
                                              "received", "General/Unbound:"}));
    ui::Signals::ResetStatics();
    ui::Signals::Send("General", "AfterReset");
    // Still the three entries from before, so the reset has dropped the observer.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SignalsTest, DeliversToEveryReceiverInBindingOrder) {
    std::vector<std::string> calls;
    auto* first = MakeReceiver("First");
    auto* second = MakeReceiver("Second");
    // This receiver is created last but bound first, so the expected order can only come from the
    // binding.
    ui::Signals::Bind(second, "Popups", "ServerDown",
                      [&](const std::string& p) { calls.push_back("second:" + p); });
    ui::Signals::Bind(first, "Popups", "ServerDown",
                      [&](const std::string& p) { calls.push_back("first:" + p); });
    ui::Signals::Bind(first, "Popups", "Other", [&](const std::string&) { calls.push_back("x"); });

    ui::Signals::Send("Popups", "ServerDown", "Server is down - ConnectionError");

    EXPECT_EQ(calls, (std::vector<std::string>{"second:Server is down - ConnectionError",
                                               "first:Server is down - ConnectionError"}));
    // One Send leaves one record, even though two handlers ran.
    ASSERT_EQ(ui::Signals::History().size(), 1u);
    EXPECT_EQ(ui::Signals::History()[0].name, "ServerDown");
}

TEST_F(SignalsTest, DestroyedReceiverGetsNothingFromTheDestroyCallOn) {
    auto* receiver = MakeReceiver("Gone");
    int calls = 0;
    ui::Signals::Bind(receiver, "Scene", "ExitShip", [&](const std::string&) { ++calls; });

    // The first Send comes before the step that completes the destruction, the second after it.
    // Neither may reach the handler.
    engine::Destroy(receiver->gameObject());
    ui::Signals::Send("Scene", "ExitShip");  // still this frame
    engine::Loop::Step();
    ui::Signals::Send("Scene", "ExitShip");

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ui::Signals::BindingCount(), 0u);
}

TEST_F(SignalsTest, AReceiverDestroyedByAnEarlierOneIsSkipped) {
    auto* killer = MakeReceiver("Killer");
    auto* victim = MakeReceiver("Victim");
    int victimCalls = 0;
    // The victim dies while Send is still working through the receivers of this signal, so a
    // receiver has to be checked right before its handler runs, not once at the start.
    ui::Signals::Bind(killer, "UI", "Close",
                      [&](const std::string&) { engine::DestroyImmediate(victim->gameObject()); });
    ui::Signals::Bind(victim, "UI", "Close", [&](const std::string&) { ++victimCalls; });

    ui::Signals::Send("UI", "Close");

    EXPECT_EQ(victimCalls, 0);
}

TEST_F(SignalsTest, ReceiverMaySendAnotherSignalWhichIsDeliveredAtOnce) {
    std::vector<std::string> calls;
    auto* receiver = MakeReceiver("Menu");
    ui::Signals::Bind(receiver, "General", "NoInternet", [&](const std::string&) {
        calls.push_back("no internet");
        ui::Signals::Send("Popups", "SearchOffline");
        calls.push_back("after nested send");
    });
    ui::Signals::Bind(receiver, "Popups", "SearchOffline",
                      [&](const std::string&) { calls.push_back("offline popup"); });

    ui::Signals::Send("General", "NoInternet");

    // The nested Send finishes its own deliveries before it returns, so the popup entry lands
    // between the two menu entries. A queued signal would have put it last.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"no internet", "offline popup", "after nested send"}));
}

TEST_F(SignalsTest, ReceiversThatAnswerEachOtherForeverAreCutOff) {
    auto* receiver = MakeReceiver("Echo");
    int calls = 0;
    // Each delivery sends the same signal again, so without a limit the recursion would run until
    // the stack is used up.
    ui::Signals::Bind(receiver, "A", "Ping", [&](const std::string&) {
        ++calls;
        ui::Signals::Send("A", "Ping");
    });

    ui::Signals::Send("A", "Ping");

    // The send that goes over the limit is logged and runs no handler, so the count stops at
    // exactly kMaxNesting.
    EXPECT_EQ(calls, ui::Signals::kMaxNesting);
    EXPECT_TRUE(log.Contains("not delivered"));
}

TEST_F(SignalsTest, InactiveReceiversReceiveButTemplatesAndThrowersDoNotStopDelivery) {
    auto* hidden = MakeReceiver("Hidden");
    hidden->gameObject()->SetActive(false);
    auto* inTemplate = engine::GameObject::CreateTemplate("Template")->AddComponent<Receiver>();
    auto* thrower = MakeReceiver("Thrower");
    std::vector<std::string> calls;
    // Bound first, so its exception comes before the other receivers have had their turn. Send has
    // to catch and log it for the later ones to be reached.
    ui::Signals::Bind(thrower, "UI", "Results",
                      [](const std::string&) { throw std::runtime_error("bad receiver"); });
    ui::Signals::Bind(inTemplate, "UI", "Results",
                      [&](const std::string&) { calls.push_back("template"); });
    // Bound last: its entry proves that delivery went on past both the thrower and the template.
    ui::Signals::Bind(hidden, "UI", "Results",
                      [&](const std::string&) { calls.push_back("hidden"); });

    ui::Signals::Send("UI", "Results");

    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));
    EXPECT_TRUE(log.Contains("bad receiver"));
}

}  // namespace
