/*
 * Times complete frames of one crowded scene. A markup string describes the scene and is built
 * into objects once. A single lambda then changes each label and ball, runs the engine, captures
 * the canvas and hands back the renderer's statistics. That lambda serves both the untimed first
 * frame and the timed loop, and the counters come from what it returned.
 */
#include <benchmark/benchmark.h>

#include "platform/animation/ParticleEmitter.h"
#include "platform/base/RandomStream.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "support/TestCanvas.h"

namespace vexa {
namespace {

constexpr int kTiles = 100;
constexpr int kDrawnBalls = 500;
constexpr int kEmitters = 20;
constexpr int kParticlesEach = 50;

/// The sky, numbered tiles, balls and glowing particles: the worst moment of a volley.
std::string BusyBoard() {
    std::string xml = "<picture texture='UI/UITexture/Sky' size='1080 1920' depth='-1'/>";
    // Ten tiles to a row, 108 apart: i = 0 lands at (-486, 600) and i = 99 at (486, -372).
    for (int i = 0; i < kTiles; ++i)
        xml += fmt::format("<sprite sprite='Tile_rose' size='104' pos='{} {}'><label size='90 60' depth='1'/></sprite>",
                           i % 10 * 108 - 486, 600 - i / 10 * 108);
    xml += "<panel name='Balls' depth='9'>";
    for (int i = 0; i < kDrawnBalls; ++i)
        xml += "<sprite sprite='Circle' size='32'/>";
    xml += "</panel><panel depth='10'>";
    for (int i = 0; i < kEmitters; ++i)
        xml += fmt::format("<particleEmitter sprite='Sparkle' burst='{}' life='10000' size='900 1200' spin='-200 200' "
                           "additive='{}'/>",
                           kParticlesEach, i % 2 == 0);
    return xml + "</panel>";
}

/// Whole frames at 540 x 960 in which every ball moves and every number changes. Reading the picture back is counted
/// too: it is what makes the graphics driver finish.
void BusyFrame(benchmark::State& state) {
    Engine engine;
    TestCanvas canvas(540, 960);
    SceneObject& root = BuildInDesignUnits(BusyBoard());
    // Searched once, outside the timing. These raw pointers hold only while no frame destroys a
    // label or ball.
    const std::vector<Label*> numbers = root.GetAllInTree<Label>();
    const std::vector<SceneObject*> balls = root.Find("Balls")->Children();
    RandomStream random(1);

    const auto runFrame = [&] {
        for (Label* number : numbers)
            number->SetText(std::to_string(random.Range(1, 1000)));
        for (SceneObject* ball : balls)
            ball->SetLocalPosition({random.Range(-520.f, 520.f), random.Range(-600.f, 660.f)});
        engine.RunFrame();
        benchmark::DoNotOptimize(canvas.Capture());
        return canvas.GetRenderer().Stats();
    };
    // Runs untimed, so textures uploaded for the first picture stay out of `uploads`.
    FrameStats stats = runFrame();
    int uploads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        stats = runFrame();
        uploads += stats.textureUploads;
    }

    int particles = 0;
    for (const ParticleEmitter* emitter : root.GetAllInTree<ParticleEmitter>())
        particles += emitter->ParticleCount();
    state.counters["particles"] = particles;
    // Triangles and draw calls are the last frame's, while `uploads` sums all timed frames and so
    // can grow with the iteration count.
    state.counters["triangles"] = stats.triangles;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["uploads"] = uploads;
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vexa
