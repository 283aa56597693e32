#include "Command.h"
#include "Driver.h"
#include "Targets.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace vexa::drive {

namespace {

/// Plays with no idea of the rules, to find what breaks the game or leaves it stuck.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : mDriver(driver), mRandom(seed) {}

    /// Does one random thing and says what it was.
    std::string Act() {
        const int percent = mRandom.Range(0, 100);
        if (percent < 60)
            return TapSomething();
        if (percent < 82)
            return Drag();
        return percent < 98 ? Wait() : Skip();
    }

private:
    static constexpr int kPatienceSeconds = 60;
    static constexpr float kLongestWaitSeconds = 3;
    static constexpr float kLongestSkipSeconds = 2 * 24 * 60 * 60;
    static constexpr int kMostFramesAfterTap = 30;

    std::vector<SceneObject*> AwaitTappable() {
        for (int waited = 0; waited <= kPatienceSeconds; ++waited) {
            std::vector<SceneObject*> objects = ActiveObjects();
            std::erase_if(objects, [](const SceneObject* object) { return !IsTappable(*object); });
            if (!objects.empty())
                return objects;
            mDriver.RunFor(1);
        }
        Fail("nothing could be tapped for a minute");
    }

    std::string TapSomething() {
        const std::vector<SceneObject*> choices = AwaitTappable();
        const SceneObject& target = *choices[mRandom.Range(0, static_cast<int>(choices.size()))];
        std::string deed = "tap " + target.Path();
        mDriver.Press(CanvasRect(target).Center());
        mDriver.Release();
        mDriver.RunFrames(mRandom.Range(0, kMostFramesAfterTap));
        return deed;
    }

    std::string Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        mDriver.Drag(from, to);
        return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
    }

    std::string Wait() {
        const float seconds = mRandom.Range(0.f, kLongestWaitSeconds);
        mDriver.RunFor(seconds);
        return fmt::format("wait {}", seconds);
    }

    std::string Skip() {
        const float seconds = mRandom.Range(0.f, kLongestSkipSeconds);
        Engine::Service<Clock>().Skip(seconds);
        mDriver.RunFrames(1);
        return fmt::format("skip {}", seconds);
    }

    Vec2 AnyPoint() { return glm::round(Vec2{mRandom.Range(0.f, kCanvasSize.x), mRandom.Range(0.f, kCanvasSize.y)}); }

    Driver& mDriver;
    RandomStream mRandom;
};

void RunMonkey(Driver& driver, Arguments& args) {
    const int count = args.Count();
    const std::size_t earlierErrors = driver.Errors().size();
    Monkey monkey(driver, static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    for (int step = 1; step <= count; ++step) {
        const std::string deed = monkey.Act();
        Trace::Report("monkey", deed);
        if (const std::vector<std::string> errors = driver.Errors(); errors.size() > earlierErrors)
            Fail("step {} ({}): {}", step, deed, errors[earlierErrors]);
    }
}

const Command kMonkey("monkey", RunMonkey);

} // namespace

} // namespace vexa::drive
