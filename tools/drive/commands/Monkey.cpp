#include "Command.h"
#include "Driver.h"
#include "Targets.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TapArea.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIView.h"
#include "ui/core/dialogs/WaitPanels.h"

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
    /// A finger lifts and lands again in no less than a tenth of a second, which is also how long a button dips
    /// before it acts.
    static constexpr int kFewestFramesAfterTap = 6;
    static constexpr int kMostFramesAfterTap = 30;

    /// One of the objects that would take a tap, each as likely as the others; none once the game has quit.
    SceneObject* AwaitTappable() {
        for (int waited = 0; waited <= kPatienceSeconds && !mDriver.HasQuit(); ++waited) {
            std::vector<SceneObject*> objects = ActiveObjects();
            std::erase_if(objects, [](const SceneObject* object) { return !object->Get<TapArea>(); });
            // Drawn without replacement until one is tappable: asking every object would cost a hit test each.
            for (std::size_t drawn = 0; drawn < objects.size(); ++drawn) {
                std::swap(objects[drawn],
                          objects[mRandom.Range(static_cast<int>(drawn), static_cast<int>(objects.size()))]);
                if (IsTappable(*objects[drawn]))
                    return objects[drawn];
            }
            mDriver.RunFor(1);
        }
        if (mDriver.HasQuit())
            return nullptr;
        Fail("nothing could be tapped for a minute");
    }

    std::string TapSomething() {
        const SceneObject* target = AwaitTappable();
        if (!target)
            return "nothing, as the game has quit";
        std::string deed = "tap " + target->Path();
        mDriver.Press(CanvasRect(*target).Center());
        mDriver.Release();
        mDriver.RunFrames(mRandom.Range(kFewestFramesAfterTap, kMostFramesAfterTap));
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

bool IsWaitScreen(const UIView* screen) {
    return dynamic_cast<const UIBuyWaitPanel*>(screen) || dynamic_cast<const UINetWaitPanel*>(screen);
}

/// A screen that waits for a purchase or the backend holds the game until it closes, so none may open over it.
void CheckWaitScreensOnTop() {
    const std::vector<UIView*> shown = UIManager::ShownScreens();
    const auto wait = std::ranges::find_if(shown, IsWaitScreen);
    const auto above = std::find_if_not(wait, shown.end(), IsWaitScreen);
    if (above != shown.end())
        Fail("{} is shown over {}", (*above)->UIName(), (*wait)->UIName());
}

/// Answers how many actions it took: fewer than asked when the game quit on the way.
Json RunMonkey(Driver& driver, Arguments& args) {
    const int count = args.Count();
    const std::size_t earlierErrors = driver.Errors().size();
    Monkey monkey(driver, static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    int step = 0;
    while (step < count && !driver.HasQuit()) {
        ++step;
        std::string deed;
        try {
            deed = monkey.Act();
            CheckWaitScreensOnTop();
        } catch (const std::exception& failure) {
            Fail("step {}: {}", step, failure.what());
        }
        Trace::Report("monkey", deed);
        if (const std::vector<std::string> errors = driver.Errors(); errors.size() > earlierErrors)
            Fail("step {} ({}): {}", step, deed, errors[earlierErrors]);
    }
    return Json::Object{{"actions", step}};
}

const Command kMonkey("monkey", RunMonkey);

} // namespace

} // namespace vexa::drive
