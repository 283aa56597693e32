/*
 * Drives the module manager frame by frame with three probes that share one journal, and compares
 * the journal with the expected order of calls. Frame and Stop clear it first, so each answer
 * holds just the calls of that frame or stop. The probes' flags choose a failed start, a late
 * readiness or an exception. The last test follows a singleton through a failing constructor and
 * across two engines.
 */
#include <gmock/gmock.h>

#include "framework/ModuleMngr.h"
#include "framework/SubModule.h"
#include "framework/toolkit/EntryHelper.h"
#include "support/LogCapture.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Writes each call it gets into a shared journal, as a letter for the call and its own number.
struct Probe : SubModule<Probe> {
    Probe(int number, std::string& journal) : number(number), journal(journal) {}

    bool Init() override {
        Note('I');
        return starts;
    }
    bool IsInited() const override { return ready; }
    void Fini() override { Note('F'); }
    void Update() override { Note('u'); }
    void LogicFrame() override {
        // Throws before noting anything, so a failed call leaves no l in the journal.
        if (throws)
            throw std::runtime_error("broken");
        Note('l');
    }
    void LateUpdate() override { Note('z'); }
    void OnApplicationPause(bool) override { Note('p'); }
    void Note(char call) { journal += call + std::to_string(number) + ' '; }

    int number;
    std::string& journal;
    bool starts = true;
    bool ready = true;
    bool throws = false;
};

struct ModuleMngrTest : testing::Test {
    ModuleMngrTest() {
        // The probe one is registered twice, yet its calls appear once in each frame below: a
        // repeat is ignored.
        for (Probe* probe : {&one, &two, &one, &three})
            ModuleMngr::Register(*probe);
    }
    std::string Frame() {
        journal.clear();
        modules.Update();
        modules.LogicFrame();
        modules.LateUpdate();
        modules.OnApplicationPause(true);
        return journal;
    }
    std::string Stop() {
        journal.clear();
        modules.Fini();
        return journal;
    }

    std::string journal;
    Probe one{1, journal}, two{2, journal}, three{3, journal};
    // Declared after the probes, so it is destroyed before them and before the journal they write
    // to.
    Engine engine;
    ModuleMngr& modules = ModuleMngr::Instance();
};

TEST_F(ModuleMngrTest, StartsOneModuleAFrameAndWaitsForEach) {
    // While two is not ready it gets no Update and holds back the Init of three, but LogicFrame
    // reaches all three from the first frame. I3 comes in the fourth frame, and LateUpdate begins
    // in the fifth, when start-up is over.
    two.ready = false;
    modules.Init();
    // A pause reaches the modules that have started, before start-up is over too.
    EXPECT_EQ(Frame(), "u1 u3 I1 l1 l2 l3 p1 ");
    EXPECT_EQ(Frame(), "u1 u3 I2 l1 l2 l3 p1 p2 ");
    EXPECT_EQ(Frame(), "u1 u3 l1 l2 l3 p1 p2 ");
    two.ready = true;
    EXPECT_EQ(Frame(), "u1 u2 u3 I3 l1 l2 l3 p1 p2 p3 ");
    EXPECT_FALSE(modules.Inited());
    EXPECT_EQ(Frame(), "u1 u2 u3 l1 l2 l3 z1 z2 z3 p1 p2 p3 ");
    EXPECT_TRUE(modules.Inited());
    EXPECT_EQ(Stop(), "F3 F2 F1 ");
}

TEST_F(ModuleMngrTest, AFailedInitIsOnlyLogged) {
    LogCapture log;
    // Init answers false while IsInited still answers true, so start-up moves on to the next
    // module.
    one.starts = false;
    modules.Init();
    Frame();
    Frame();
    EXPECT_THAT(log.lines, ElementsAre(EndsWith(" Module Probe init failed."), EndsWith(" Module Probe init success."),
                                       EndsWith(" Module Probe init success.")));
}

TEST_F(ModuleMngrTest, AModuleThatThrowsCostsTheOthersNothingAndIsLoggedOnce) {
    LogCapture log;
    modules.Init();
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    two.throws = true;
    EXPECT_EQ(Frame(), "u1 u2 u3 l1 l3 z1 z2 z3 p1 p2 p3 ");
    EXPECT_EQ(Frame(), "u1 u2 u3 l1 l3 z1 z2 z3 p1 p2 p3 ");
    EXPECT_THAT(log.errors, ElementsAre("Module Probe LogicFrame failed: broken"));
}

TEST_F(ModuleMngrTest, StoppingDuringStartUpSparesModulesWhoseTurnNeverCame) {
    modules.Init();
    Frame();
    Frame();
    // Two frames started one and two; Init never reached three, so it gets no Fini.
    EXPECT_EQ(Stop(), "F2 F1 ");
}

TEST_F(ModuleMngrTest, StoppingBeforeTheFirstStartStopsAll) {
    // Here modules.Init was never called, and then Fini goes to all registered modules, in reverse
    // order.
    EXPECT_EQ(Stop(), "F3 F2 F1 ");
}

TEST_F(ModuleMngrTest, TheDevelopmentEntryRunsAndStopsTheModules) {
    EntryHelper::Run();
    for (int frame = 0; frame < 5; ++frame)
        engine.RunFrame();
    EXPECT_TRUE(modules.Inited());
    engine.Quit();
    // The journal was not cleared, so its tail shows the last LateUpdate followed directly by the
    // stop.
    EXPECT_THAT(journal, EndsWith("z3 F3 F2 F1 "));
}

class Fragile : public Singleton<Fragile> {
public:
    static inline bool fails = false;
    int value = 0;

private:
    friend class Singleton<Fragile>;
    Fragile() {
        if (fails)
            throw std::runtime_error("not now");
    }
};

TEST(SingletonTest, IsMadeAgainAfterAFailureAndForEachEngine) {
    {
        Engine engine;
        LogCapture log;
        Fragile::fails = true;
        EXPECT_THROW(Fragile::Instance(), std::runtime_error);
        EXPECT_THAT(log.errors, ElementsAre(EndsWith("Singleton<Fragile> 创建失败：not now")));
        // A failed construction leaves nothing behind, so the next Instance call tries again. The
        // flag is static and would otherwise outlive this engine.
        Fragile::fails = false;
        Fragile::Instance().value = 7;
        EXPECT_EQ(Fragile::Instance().value, 7);
    }
    Engine engine;
    EXPECT_EQ(Fragile::Instance().value, 0);
}

} // namespace
} // namespace vexa
