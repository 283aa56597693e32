/*
 * Pins down which values may travel with an event, first at compile time and then at run time.
 * Concepts turn "does this call compile" into a constant, so a forbidden send can be asserted
 * without breaking the build. The tests below cover what the compiler cannot see: an event chosen
 * at run time, and arguments passed on untyped. Both end in a logged error instead of a listener
 * reading the wrong type.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "framework/Events.h"
#include "support/LogCapture.h"

namespace vexa {
namespace {

// A send compiles only with what the event carries: text of any kind for text, everything else as declared.
template <auto kEvent, class... Values>
concept Sendable = requires(const Subject<decltype(kEvent)>& subject, const Values&... values) {
    // The word template is needed because the subject's type depends on the event. Without it the
    // angle bracket would be read as a comparison.
    subject.template Notify<kEvent>(values...);
};

// Number, order and type must all match. An int does not pass for the bool, although the language
// would convert it.
static_assert(Sendable<SceneEvt::MeetRecover, Vec2, bool>);
static_assert(!Sendable<SceneEvt::MeetRecover, Vec2>);
static_assert(!Sendable<SceneEvt::MeetRecover, bool, Vec2>);
static_assert(!Sendable<SceneEvt::MeetRecover, Vec2, int>);
static_assert(!Sendable<SceneEvt::MeetCannon, double>);
// The second value, an int, may be left out, but a third is refused.
static_assert(Sendable<SceneEvt::PropClearLine3, bool>);
static_assert(Sendable<SceneEvt::PropClearLine3, bool, int>);
static_assert(!Sendable<SceneEvt::PropClearLine3, bool, int, int>);
static_assert(Sendable<UIEvt::PanelOpen, const char*>);
static_assert(Sendable<UIEvt::PanelOpen, std::string_view>);
static_assert(!Sendable<UIEvt::PanelOpen, int>);
// An event that carries nothing goes by Notify(event), which reaches the listeners bound without values.
static_assert(!Sendable<SceneEvt::RoundEnd>);
static_assert(Sendable<SceneEvt::AddBuff, SceneObject*>);
static_assert(!Sendable<SceneEvt::AddBuff, int>);
static_assert(!Sendable<DataEvt::LevelChange, int>);
static_assert(!Sendable<DataEvt::ShowGift, int>);

// A send whose event is known only at run time compiles only with values that some event carries.
template <class Evt, class... Values>
concept SendableToSome = requires(const Subject<Evt>& subject, Evt event, const Values&... values) {
    subject.Notify(event, values...);
};

// This check is weaker: it passes once a single event of the enum carries the values. Whether the
// event actually sent does so is settled while running.
static_assert(SendableToSome<SceneEvt, bool>);
static_assert(!SendableToSome<SceneEvt, Vec2, Vec2>);
static_assert(!SendableToSome<SDKEvent, int>);

// A listener reads the declared types at the declared positions; a value that may be left out is found, not got.
template <class Values, int index>
concept Gettable = requires(const Values& values) {
    values.template Get<index>();
};
template <class Values, int index>
concept Findable = requires(const Values& values) {
    values.template Find<index>();
};

using Recover = EventValues<SceneEvt::MeetRecover>;
using ClearLine3 = EventValues<SceneEvt::PropClearLine3>;
// Values come back as const references to their declared types.
static_assert(std::is_same_v<decltype(std::declval<Recover>().Get<0>()), const Vec2&>);
static_assert(std::is_same_v<decltype(std::declval<Recover>().Get<1>()), const bool&>);
static_assert(!Gettable<Recover, 2> && !Gettable<Recover, -1>);
// The optional second value cannot be fetched with Get, which has no way to say that it is absent.
// Find returns a pointer, null when the value was left out.
static_assert(Gettable<ClearLine3, 0> && !Gettable<ClearLine3, 1> && Findable<ClearLine3, 1>);
static_assert(std::is_same_v<decltype(std::declval<ClearLine3>().Find<1>()), const int*>);
static_assert(
    std::is_same_v<decltype(std::declval<EventValues<SceneEvt::AddBuff, 1>>().Get<0>()), SceneObject* const&>);

struct EventPayloadTest : testing::Test {
    EventPayloadTest() { subject.Register(observer); }

    Subject<SceneEvt> subject;
    Observer<SceneEvt> observer;
    LogCapture log;
};

TEST_F(EventPayloadTest, ListenersReadTheDeclaredValues) {
    std::vector<std::optional<int>> discounts;
    observer.BindEvtN(SceneEvt::PropClearLine3, [&](const ClearLine3& values) {
        EXPECT_TRUE(values.Get<0>());
        // The first send leaves the second value out, so Find gives null and an empty optional is
        // stored. The second send stores 7.
        discounts.push_back(values.Find<1>() ? std::optional(*values.Find<1>()) : std::nullopt);
    });
    subject.Notify<SceneEvt::PropClearLine3>(true);
    subject.Notify<SceneEvt::PropClearLine3>(true, 7);
    EXPECT_EQ(discounts, (std::vector<std::optional<int>>{std::nullopt, 7}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EventPayloadTest, ASendAtRunTimeWithValuesItsEventDoesNotCarryIsLoggedAndNotSent) {
    int heard = 0;
    observer.BindEvtN(SceneEvt::PropMissile, [&] { ++heard; });
    observer.BindEvtN(SceneEvt::RoundBeg, [&] { ++heard; });
    // Going through a variable selects the send that is checked at run time. A bool fits
    // PropMissile but not RoundBeg, so one listener runs and one error is logged.
    const SceneEvt events[] = {SceneEvt::PropMissile, SceneEvt::RoundBeg};
    for (const SceneEvt event : events)
        subject.Notify(event, true);
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], fmt::format("SceneEvt {} was sent other values than it carries", int(SceneEvt::RoundBeg)));
}

TEST_F(EventPayloadTest, AListenerGivenOtherValuesThanDeclaredDoesNotRunAndTheOthersDo) {
    std::string heard;
    observer.BindEvtN(SceneEvt::MeetRecover, [&](const Recover&) { heard += "typed"; });
    observer.BindEvtN(SceneEvt::MeetRecover, [&](const EventArgs&) { heard += " raw"; });
    // With packs the values untyped, so this send compiles although the bool is missing. The typed
    // listener is skipped and logged, while the raw one, bound after it, still runs.
    EventArgs::With([&](const EventArgs& args) { subject.Notify(SceneEvt::MeetRecover, args); }, Vec2(1, 2));
    EXPECT_EQ(heard, " raw");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              fmt::format("SceneEvt {} was sent other values than it carries", int(SceneEvt::MeetRecover)));
}

} // namespace
} // namespace vexa
