/*
 * Tests the event bus: a subject passes an event to its registered observers, and each of them
 * calls the callbacks bound to that event. The callbacks append letters to one string, so the
 * order and number of calls can be read from it. Send clears that string and notifies without
 * arguments; SendAnyway passes values and leaves the string as it was. Several tests change or
 * free the bus from inside a callback, to pin down what a running delivery still holds on to.
 */
#include <gtest/gtest.h>

#include "framework/Events.h"
#include "platform/base/Math.h"
#include "support/LogCapture.h"

namespace vexa {
namespace {

constexpr SceneEvt kEvent = SceneEvt::RoundBeg;

struct SubjectTest : testing::Test, Trackable {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void C() { heard += 'c'; }

    std::string Send() {
        heard.clear();
        subject->Notify(kEvent);
        return heard;
    }
    /// Sends values that no event carries, past the payload checks, to try the bus itself.
    template <class... Values>
    void SendAnyway(const Values&... values) {
        EventArgs::With([&](const EventArgs& args) { subject->Notify(kEvent, args); }, values...);
    }

    // Held by pointer so that a callback can free it in the middle of a delivery. It is declared
    // before the observers, so they are destroyed first.
    std::unique_ptr<Subject<SceneEvt>> subject = std::make_unique<Subject<SceneEvt>>();
    Observer<SceneEvt> first;
    Observer<SceneEvt> second;
    std::string heard;
};

TEST_F(SubjectTest, DeliversInOrderOfRegistrationAndBinding) {
    first.BindEvt(kEvent, {this, &SubjectTest::A});
    first.BindEvt(kEvent, {this, &SubjectTest::B});
    first.BindEvt(kEvent, {this, &SubjectTest::A});
    first.BindEvt(SceneEvt::RoundEnd, {this, &SubjectTest::C});
    second.BindEvt(kEvent, {this, &SubjectTest::C});
    subject->Register(second);
    subject->Register(first);
    // Registering second again neither adds an entry nor moves it. Its c comes first, and then
    // first runs A, B and A, as binding the same callback twice does count twice.
    subject->Register(second);
    EXPECT_EQ(subject->ToString(), "Observer : Subject<SceneEvt>\n0 - Observer<SceneEvt>\n1 - Observer<SceneEvt>\n");
    EXPECT_EQ(Send(), "caba");

    // Takes away one binding, the last that matches: A, B, A becomes A, B.
    first.UnbindEvt(kEvent, {this, &SubjectTest::A});
    subject->Unregister(second);
    EXPECT_EQ(Send(), "ab");
}

TEST_F(SubjectTest, EventsWithAndWithoutArgumentsHaveTheirOwnListeners) {
    first.BindEvt(kEvent, {this, &SubjectTest::A});
    first.BindEvtN(kEvent, {this, &SubjectTest::B});
    subject->Register(first);
    EXPECT_EQ(Send(), "a");
    SendAnyway(3);
    // SendAnyway does not clear the string, so the a is from the send before. The 3 reached B
    // alone, since A was bound without arguments.
    EXPECT_EQ(heard, "ab");
}

TEST_F(SubjectTest, ArgumentsAreReadAsTheyWereSent) {
    std::string id = "1003";
    const std::vector<int> list{4, 5};
    // Runs first and changes the sender's own string. The next listener must still read 1003, so
    // the text is fixed at the time of sending.
    first.BindEvtN(kEvent, [&] { id = "changed by an earlier listener"; });
    first.BindEvtN(kEvent, [&](const EventArgs& args) {
        EXPECT_TRUE(args.Get<bool>(0));
        EXPECT_EQ(args.Get<std::string>(1), "1003");
        EXPECT_EQ(args.Get<std::string>(2), "literal");
        EXPECT_EQ(args.Get<Vec2>(3), Vec2(1, 2));
        EXPECT_EQ(args.Get<Observer<SceneEvt>*>(4), &second);
        // The vector, by contrast, is handed on by reference: the listener sees the very object
        // that was sent.
        EXPECT_EQ(&args.Get<std::vector<int>>(5), &list);
        // Six values were sent, at 0 to 5, so position 6 gives the fallback here and makes Get
        // throw. Get also throws when the type differs, as for the bool read as int.
        EXPECT_EQ(args.GetOr(6, 7), 7);
        EXPECT_THROW(args.Get<int>(0), std::invalid_argument);
        EXPECT_THROW(args.Get<int>(6), std::invalid_argument);
        // Marks that the listener got to its end. An exception in a callback is only logged, so
        // without this letter an unexpected one would go unnoticed.
        A();
    });
    subject->Register(first);
    SendAnyway(true, id, "literal", Vec2(1, 2), &second, list);
    EXPECT_EQ(heard, "a");
}

TEST_F(SubjectTest, ADeliveryKeepsTheObserversItBeganWith) {
    Observer<SceneEvt> late;
    late.BindEvt(kEvent, {this, &SubjectTest::C});
    second.BindEvt(kEvent, {this, &SubjectTest::B});
    first.BindEvt(kEvent, [&] {
        subject->Unregister(second);
        subject->Register(late);
    });
    subject->Register(first);
    subject->Register(second);
    // The observers are fixed when the delivery begins: second is still called after its removal,
    // and late has to wait for the next event.
    EXPECT_EQ(Send(), "b");
    EXPECT_EQ(Send(), "c");
}

TEST_F(SubjectTest, AnObserversCallbacksAreFixedWhenItsTurnComes) {
    first.BindEvt(kEvent, [&] {
        first.UnbindAll();
        first.BindEvt(kEvent, {this, &SubjectTest::C});
        second.UnbindEvt(kEvent, {this, &SubjectTest::B});
    });
    first.BindEvt(kEvent, {this, &SubjectTest::A});
    second.BindEvt(kEvent, {this, &SubjectTest::B});
    subject->Register(first);
    subject->Register(second);
    // Callbacks are fixed later than observers, at each observer's turn. A still runs although
    // first was just emptied, C is too new, and B is gone because the turn of second had not come.
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "c");
}

TEST_F(SubjectTest, ACallbackMayFreeObserversAndTheSubject) {
    auto running = std::make_unique<Observer<SceneEvt>>();
    auto waiting = std::make_unique<Observer<SceneEvt>>();
    running->BindEvt(kEvent, [&] {
        // Frees the observer whose callback is running. The lines after it still use the lambda's
        // captures, so the delivery has to keep the callback alive until it returns.
        running.reset();
        waiting.reset();
        EXPECT_EQ(subject->Count(), 1);
        subject.reset();
    });
    waiting->BindEvt(kEvent, {this, &SubjectTest::A});
    second.BindEvt(kEvent, {this, &SubjectTest::B});
    subject->Register(*running);
    subject->Register(*waiting);
    subject->Register(second);
    // The freed observer is skipped, but second is still served although the subject no longer
    // exists.
    EXPECT_EQ(Send(), "b");
}

TEST_F(SubjectTest, AFailureIsLoggedAndEndsOnlyItsOwnCallback) {
    LogCapture log;
    first.BindEvt(kEvent, [] { throw std::runtime_error("broken"); });
    first.BindEvt(kEvent, {this, &SubjectTest::A});
    // Reads the 7 sent below as a string, which throws. The plain Send does not reach it, as it
    // was bound with BindEvtN.
    second.BindEvtN(kEvent, [](const EventArgs& args) { (void)args.Get<std::string>(0); });
    second.BindEvt(kEvent, {this, &SubjectTest::B});
    subject->Register(first);
    subject->Register(second);
    EXPECT_EQ(Send(), "ab");
    SendAnyway(7);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "broken");
}

} // namespace
} // namespace vexa
