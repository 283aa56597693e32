/*
 * Draws small scenes into a test canvas and checks the colours at chosen points, along with counts
 * of triangles, draw calls and texture uploads. The fixture registers painted test images and lays
 * a black backdrop under everything, so bare places have a known colour. Tests build widgets from
 * XML in design units, then probe the captured picture. Those on kept pictures draw the same scene
 * several times, since the renderer changes its way of drawing only after repeated requests.
 * Others follow textures through decoding, masking and the cache of recent ones.
 */
#include <gtest/gtest.h>

#include "board/views/BoardPicture.h"
#include "platform/engine/Engine.h"
#include "platform/render/Atlases.h"
#include "platform/render/Texture.h"
#include "platform/widgets/CameraView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestCanvas.h"

namespace vexa {
namespace {

// Colours are 0xRRGGBB. Pixels of the painted images carry the alpha in the byte above, which
// kOpaque fills.
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
constexpr std::uint32_t kOpaque = 0xFF000000;

/// 64 x 64 pixels, each of the colour that `paint(x, y)` gives it.
template <class Paint>
std::shared_ptr<Texture> Painted(Paint paint) {
    Bitmap bitmap(64, 64);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y) = paint(x, y);
    // The texture gets a function with its own copy of the bitmap, so it can ask for the pixels
    // after this call has returned.
    return std::make_shared<Texture>(bitmap.width, bitmap.height, [bitmap] { return bitmap; });
}

struct Probe {
    Vec2 point; ///< In design units from the centre.
    std::uint32_t rgb;
};

class Drawing : public testing::Test {
protected:
    Drawing() {
        // The image is 64 wide with borders of 24, so only the places from 24 to 39 are blue.
        const auto inFrame = [](int place) { return place < 24 || place >= 40; };
        Atlases& atlases = Atlases::Get();
        atlases.Add("white", Painted([](int, int) { return kOpaque | kWhite; }));
        atlases.Add("redTopLeft", Painted([](int x, int y) { return kOpaque | (x < 32 && y < 32 ? kRed : kBlue); }));
        atlases.Add("frame", Painted([&](int x, int y) { return kOpaque | (inFrame(x) || inFrame(y) ? kRed : kBlue); }),
                    24);
        BuildInDesignUnits("<panel depth='-99'><sprite sprite='white' size='2000' color='#000000'/></panel>");
    }

    void ExpectColors(const std::vector<Probe>& probes) {
        const Bitmap picture = mCanvas.Capture();
        for (const auto& [point, rgb] : probes) {
            // Design units count from the centre with y upwards, pixels from the top left. At a
            // quarter pixel per unit, (100, 300) becomes (540 + 100, 960 - 300) / 4 = (160, 165).
            const glm::ivec2 pixel = (kCanvasSize / 2.f + point * Vec2(1, -1)) * mCanvas.GetRenderer().PixelsPerUnit();
            const std::uint32_t actual = picture.At(pixel.x, pixel.y) & kWhite;
            const auto near = [&](int shift) {
                // A tolerance of 8 in 255 for each channel leaves room for blending and rounding.
                return std::abs(int(actual >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= 8;
            };
            EXPECT_TRUE(near(0) && near(8) && near(16))
                << fmt::format("({}, {}) is {:06X}, not {:06X}", point.x, point.y, actual, rgb);
        }
    }

    /// What each of four pictures in a row drew, each of them showing the probes.
    std::vector<int> TrianglesOfFourPictures(const std::vector<Probe>& probes) {
        std::vector<int> triangles;
        for (int picture = 0; picture < 4; ++picture) {
            SCOPED_TRACE(fmt::format("picture {}", picture));
            ExpectColors(probes);
            triangles.push_back(mCanvas.GetRenderer().Stats().triangles);
        }
        return triangles;
    }

    void ExpectPicture(const char* rule, const char* xml, const std::vector<Probe>& probes) {
        SCOPED_TRACE(rule);
        SceneObject& root = BuildInDesignUnits(xml);
        ExpectColors(probes);
        // Leaves only the backdrop for the next rule.
        root.Destroy();
    }

    // Declared before the canvas, so it is there first and goes last.
    Engine mEngine;
    TestCanvas mCanvas{400, 480}; // Wider than the canvas, so that every picture is also letterboxed.
};

TEST_F(Drawing, PanelDepthThenWidgetDepthThenTreeOrderDecideWhatIsOnTop) {
    ExpectPicture("tree order", "<sprite sprite='white' color='#FF0000'/><sprite sprite='white'/>", {{{0, 0}, kWhite}});
    ExpectPicture("widget depth", "<sprite sprite='white' color='#FF0000' depth='1'/><sprite sprite='white'/>",
                  {{{0, 0}, kRed}});
    // The inner panel is sorted by its own depth of 1, below the outer one's 5. Neither its place
    // in the tree nor the 9 of its widget lifts it.
    ExpectPicture("panel depth, also of an inner panel", R"(
        <panel depth='5'><sprite sprite='white' color='#FF0000'/><panel depth='1'><sprite sprite='white' depth='9'/></panel></panel>)",
                  {{{0, 0}, kRed}});
    // The later panel lies on top as a whole, although the earlier one holds the greater widget
    // depth.
    ExpectPicture("panels of one depth do not mix", R"(
        <panel><sprite sprite='white' depth='9'/></panel><panel><sprite sprite='white' color='#FF0000'/></panel>)",
                  {{{0, 0}, kRed}});
}

TEST_F(Drawing, AlphaAndClipsReachChildren) {
    // 0.5 * 0.5 leaves a quarter of the white over black, which is 0x40.
    ExpectPicture("alpha multiplies",
                  "<panel alpha='0.5'><widget alpha='0.5'><sprite sprite='white'/></widget></panel>",
                  {{{0, 0}, 0x404040}});
    ExpectPicture("a translucent tint is not inherited", "<widget color='#FFFFFF00'><sprite sprite='white'/></widget>",
                  {{{0, 0}, kWhite}});
    // The outer clip reaches from -200 to 200 and the inner from 0 to 400, so they share 0 to 200
    // on both axes. The second sprite is under neither panel and stays visible far outside.
    ExpectPicture("clips intersect", R"(
        <panel clip='true' size='400'><panel clip='true' size='400' clipOffset='200 200'><sprite sprite='white' size='900'/></panel></panel>
        <sprite sprite='white' pos='0 -600' depth='1'/>)",
                  {{{100, 100}, kWhite}, {{100, -100}, kBlack}, {{300, 100}, kBlack}, {{0, -600}, kWhite}});
    // The probe lies between the two areas. An empty intersection must hide the sprite and not
    // count as having no clip.
    ExpectPicture("clips that do not meet hide all", R"(
        <panel clip='true' size='100'><panel clip='true' size='100' pos='300 300'><sprite sprite='white' size='900'/></panel></panel>)",
                  {{{150, 150}, kBlack}});
}

TEST_F(Drawing, ImagesAreStretchedFilledFlippedAndAdded) {
    ExpectPicture("upright", "<sprite sprite='redTopLeft' size='400' pivot='bottom-left'/>",
                  {{{100, 300}, kRed}, {{100, 100}, kBlue}, {{-50, 100}, kBlack}});
    ExpectPicture("flipped", "<sprite sprite='redTopLeft' size='400' flip='both'/>",
                  {{{100, -100}, kRed}, {{-100, 100}, kBlue}});
    // 0.4 of 400 shows -200 to -40. At -60 the image is still in its red half, while squeezed into
    // that width it would already be blue.
    ExpectPicture("a fill cuts, and does not squeeze", "<sprite sprite='redTopLeft' size='400' fill='0.4'/>",
                  {{{-60, 100}, kRed}, {{-20, 100}, kBlack}});
    ExpectPicture("filled from the top", "<sprite sprite='white' size='400' fill='0.25' fillFrom='top'/>",
                  {{{0, 150}, kWhite}, {{0, 50}, kBlack}});
    // The level lies at 0 and one wave raises the left half and lowers the right one.
    ExpectPicture("waves", "<sprite sprite='white' size='400' fill='0.5' waveHeight='200' waveCount='1'/>",
                  {{{-100, 60}, kWhite}, {{100, -60}, kBlack}});
    // Stretched along with the image, a border would be 24 / 64 * 800 = 300 wide and (280, 280)
    // would be red.
    ExpectPicture("borders keep their width", "<sprite sprite='frame' size='800'/>",
                  {{{390, 0}, kRed}, {{280, 280}, kBlue}, {{0, -390}, kRed}});
    // The square image keeps its shape within 800 by 200, so it is 200 wide and ends at 100.
    ExpectPicture("fit keeps the shape", "<sprite sprite='white' size='800 200' fit='true'/>",
                  {{{80, 80}, kWhite}, {{150, 0}, kBlack}});
    // The tint's alpha of 0x80 halves the green, which is added to the red without dimming it.
    ExpectPicture("glow adds",
                  "<sprite sprite='white' color='#FF0000'/><sprite sprite='white' color='#00FF0080' additive='true'/>",
                  {{{0, 0}, 0xFF8000}});
    ExpectPicture("a line fades along its length",
                  "<line from='-400 0' to='400 0' width='40' color='#FF0000' endColor='#0000FF'/>",
                  {{{0, 0}, 0x800080}, {{0, 40}, kBlack}});
}

TEST_F(Drawing, OnlyTheFuzzyLayerIsBlurred) {
    SceneObject& root = BuildInDesignUnits("<sprite name='Fuzzy' sprite='white' size='200' layer='Fuzzy'/><sprite "
                                           "sprite='white' size='200' pos='0 600'/>");
    // The edge lies at 100, so the sharp sprite must be white at 94 and black at 106.
    ExpectColors({{{0, 0}, kWhite}, {{200, 0}, kBlack}, {{106, 600}, kBlack}, {{94, 600}, kWhite}});
    const Bitmap picture = mCanvas.Capture();
    // The same 106 units beside the fuzzy sprite must have received some light from the blur.
    EXPECT_GT(picture.At((540 + 106) / 4, picture.height / 2) & 0xFF, 0u);

    // The layer's textures serve the next picture, which keeps nothing of this one's.
    root.Find("Fuzzy")->SetLocalPosition({0, -600});
    ExpectColors({{{0, 0}, kBlack}, {{0, -600}, kWhite}});
}

TEST_F(Drawing, TheNearestCameraShowsAnObjectAndAnotherCanBeSeenThroughAView) {
    SceneObject& root = BuildInDesignUnits(R"(
        <camera/>
        <sprite sprite='white' pos='0 800'/>
        <object name='Board'><camera pos='200 0'/><sprite name='Brick' sprite='white' color='#FF0000' pos='0 600'/></object>
        <object name='Demo' pos='-8000 0'><camera onScreen='false'/><sprite sprite='white' color='#00FF00' size='900'/></object>
        <sprite name='EffectOverDemo' sprite='white' color='#0000FF' pos='-7900 0'/>
        <cameraView size='400' pos='0 -600'/>)");
    root.GetInTree<CameraView>()->SetCamera(root.Find("Demo/camera")->Get<Camera>());
    // The board's camera stands 200 to the right, so the brick appears at -200. The blue sprite is
    // not under "Demo" but lies 100 to the right of that camera, so the view shows it there. The
    // last probe is outside the view, which ends at 200, though the green sprite would reach
    // further.
    ExpectColors({{{0, 800}, kWhite},
                  {{-200, 600}, kRed},
                  {{0, 0}, kBlack},
                  {{0, -600}, kGreen},
                  {{100, -600}, kBlue},
                  {{250, -600}, kBlack}});

    const SceneObject& brick = *root.Find("Board/Brick");
    // The brick is seen at (-200, 600) from the centre, which is (540 - 200, 960 + 600) counted
    // from the bottom left.
    EXPECT_LT(glm::distance(Camera::Showing(brick)->ScreenToWorld({340, 1560}), brick.WorldPosition()), 1e-5f);
}

TEST_F(Drawing, NumberedTilesShareDrawCallsAndNewNumbersUploadNothing) {
    std::string tiles;
    for (int i = 0; i < 20; ++i)
        tiles += fmt::format("<sprite sprite='white' additive='false' pos='0 {}'><label text='1' depth='1'/></sprite>",
                             i * 40);
    SceneObject& root = BuildInDesignUnits(tiles);
    // Shows that the counter does move, so the zero below means something.
    EXPECT_GT(mCanvas.Draw().textureUploads, 0);

    // Digits that no label has shown so far must already be in the glyph atlas.
    root.GetInTree<Label>()->SetText("9876543210");
    const FrameStats stats = mCanvas.Draw();
    EXPECT_EQ(stats.textureUploads, 0);
    // The backdrop, twenty tiles and their numbers together: each number lies above the tiles, so
    // they need not be drawn in turn.
    EXPECT_EQ(stats.drawCalls, 2);
}

// A kept sliced image is drawn piece by piece until it has been asked for in two pictures running, and then as one
// picture that shows the same and is made anew when the image changes size.
TEST_F(Drawing, AKeptSlicedImageBecomesOnePictureForEachSize) {
    Sprite& sprite = *BuildInDesignUnits("<widget scale='4'><sprite sprite='frame' size='200' kept='true'/></widget>")
                          .GetInTree<Sprite>();
    // Scaled by 4, the sprite reaches to 400 and its border of 24 is 96 wide, from 304 on. The
    // small one reaches to 200 with its border from 104.
    const std::vector<Probe> large{{{350, 0}, kRed}, {{250, 0}, kBlue}, {{0, -350}, kRed}, {{450, 0}, kBlack}};
    const std::vector<Probe> small{{{130, 0}, kRed}, {{90, 0}, kBlue}, {{0, 130}, kRed}, {{250, 0}, kBlack}};
    for (const auto& [size, probes] : {std::pair{200.f, large}, std::pair{100.f, small}}) {
        sprite.SetSize(Vec2(size));
        SCOPED_TRACE(fmt::format("size {}", size));
        // The backdrop is two of them.
        const int kept = mCanvas.GetRenderer().KeepsPictures() ? 4 : 20;
        // Nine pieces of two triangles and the backdrop's two make 20, and as one picture it is 2
        // + 2. The new size starts again from the pieces.
        EXPECT_EQ(TrianglesOfFourPictures(probes), (std::vector{20, 20, kept, kept}));
    }
}

// The board's picture lays the sprites it takes over one another in the order taken, as they would have been drawn,
// and is made anew when one of them moves.
TEST_F(Drawing, TheBoardsPictureShowsWhatItTookAndFollowsItsChanges) {
    Atlases::Get().Add("veil", Painted([](int, int) { return 0x80FFFFFF; }));
    SceneObject& root = BuildInDesignUnits(R"(
        <boardPicture name='Picture'/>
        <sprite name='Frame' sprite='frame' size='800'/>
        <sprite name='Veil' sprite='veil' size='200'/>)");
    auto& picture = *root.GetInTree<BoardPicture>();
    // The veil has to be taken after the frame to lie over it.
    for (const char* taken : {"Frame", "Veil"})
        picture.Take(*root.Find(taken)->Get<Sprite>());

    // White at half strength over blue.
    constexpr std::uint32_t kVeiled = 0x8080FF;
    const std::vector<Probe> centred{{{0, 0}, kVeiled}, {{390, 0}, kRed}, {{300, 0}, kBlue}, {{500, 0}, kBlack}};
    const std::vector<Probe> moved{{{200, 0}, kVeiled}, {{0, 0}, kBlue}, {{390, 0}, kRed}};
    for (const auto& [place, probes] : {std::pair{0.f, centred}, std::pair{200.f, moved}}) {
        root.Find("Veil")->SetLocalPosition({place, 0});
        SCOPED_TRACE(fmt::format("veil at {}", place));
        const int kept = mCanvas.GetRenderer().KeepsPictures() ? 4 : 22;
        // The backdrop's 2, the frame's 18 and the veil's 2 make 22. Joined, the two sprites need
        // only 2. Moving the veil brings the separate drawing back for two pictures.
        EXPECT_EQ(TrianglesOfFourPictures(probes), (std::vector{22, 22, kept, kept}));
    }
}

// Laid over the sky, the board and the sky under it are one picture; a particle between them still shows dimmed by the
// board where it crosses it, and at full strength beside it. The picture follows the board and the sky.
TEST_F(Drawing, TheBoardLaidOverTheSkyLooksAsIfDrawnInTurn) {
    Atlases::Get().Add("veil", Painted([](int, int) { return 0x80FFFFFF; }));
    SceneObject& root = BuildInDesignUnits(R"(
        <panel>
          <picture name='Sky' size='1200 2000' depth='-10'/>
          <particleEmitter name='Middle' sprite='white' colors='#FF0000' burst='1' life='1000' speed='0' size='0 0'
                           startSize='100' alphaOverLife='0: 1, 1: 1' depth='-9'/>
          <particleEmitter name='Edge' sprite='white' colors='#FF0000' burst='1' life='1000' speed='0' size='0 0'
                           startSize='100' alphaOverLife='0: 1, 1: 1' pos='300 0' depth='-9'/>
          <boardPicture name='Picture' depth='-4'/>
          <sprite name='Veil' sprite='veil' size='600' depth='-4'/>
        </panel>)");
    auto& sky = *root.GetInTree<Picture>();
    sky.SetTexture(Painted([](int, int) { return kOpaque | kGreen; }));
    auto& picture = *root.GetInTree<BoardPicture>();
    Sprite& veil = *root.GetInTree<Sprite>();
    picture.Take(veil);
    picture.LayOver(sky);
    // Lets the emitters send out their single particles, which then stand still and outlive the
    // test.
    mEngine.RunFrame();

    constexpr std::uint32_t kVeiledSky = 0x80FF80, kVeiledRed = 0xFF8080;
    // The veil ends at 300, in the middle of the particle at the edge: at 280 the red is dimmed,
    // at 320 it is not.
    const std::vector<Probe> still{{{0, 0}, kVeiledRed}, {{150, 150}, kVeiledSky}, {{280, 0}, kVeiledRed},
                                   {{320, 0}, kRed},     {{400, 200}, kGreen},     {{0, -500}, kGreen}};
    // The veil now covers 0 to 600, so the left half of the middle particle is bare and the one at
    // the edge wholly covered.
    const std::vector<Probe> moved{
        {{-30, 0}, kRed}, {{-150, 150}, kGreen}, {{280, 0}, kVeiledRed}, {{450, 150}, kVeiledSky}};
    const std::vector<Probe> blue{{{-30, 0}, kRed}, {{-150, 150}, kBlue}, {{450, 150}, 0x8080FF}};
    TrianglesOfFourPictures(still);
    veil.Object().SetLocalPosition({300, 0});
    TrianglesOfFourPictures(moved);
    sky.SetTexture(Painted([](int, int) { return kOpaque | kBlue; }));
    const std::vector<int> triangles = TrianglesOfFourPictures(blue);
    // The sky round the board, the joint picture, the sky and the board again where each particle crosses it, and
    // the particles; without kept pictures, the sky, the particles and the board's layer.
    EXPECT_EQ(triangles.back(), mCanvas.GetRenderer().KeepsPictures() ? 20 : 8);
}

TEST_F(Drawing, TextSurvivesTheGlyphAtlasFillingUp) {
    SceneObject& root =
        BuildInDesignUnits("<label text='I' fontSize='1000'/><label name='Crowd' fontSize='1000' color='#00000000'/>");
    std::string crowd;
    // Three bytes form one UTF-8 character, and the last two count through 250 different ones.
    // With i = 65 they are 0x91 and 0x81.
    for (int i = 0; i < 250; ++i)
        crowd += {'\xE9', char(0x90 + i / 64), char(0x80 + i % 64)};
    // The crowd is fully transparent: it takes up room in the atlas without showing in the
    // picture.
    root.Find("Crowd")->Get<Label>()->SetText(crowd);
    ExpectColors({{{0, 0}, kWhite}});

    root.Find("Crowd")->Destroy();
    EXPECT_GT(mCanvas.Draw().textureUploads, 0) << "the atlas was not started afresh";
    // The stroke must show again from the fresh atlas, and only the stroke: a wrong place in the
    // atlas could light up the black probe.
    ExpectColors({{{0, 0}, kWhite}, {{200, 0}, kBlack}});
}

// Only a picture known to be opaque, upright, untinted and over the whole canvas leaves out what lies under it.
TEST_F(Drawing, APictureOverTheWholeCanvasHidesWhatIsUnderIt) {
    const auto green = Painted([](int, int) { return kOpaque | kGreen; });
    const auto holed = Painted([](int x, int y) { return x == 0 && y == 0 ? 0 : kOpaque | kGreen; });
    // Most cases miss one condition each. The clear pixel is in a corner beyond the canvas, and
    // the turned picture still covers it all, yet neither may hide the red. Over the red, an alpha
    // of 0xC0 leaves a quarter of it: 0x40C000.
    const struct {
        const char* rule;
        const char* picture;
        std::shared_ptr<Texture> texture;
        bool hides;
        std::uint32_t overRed;
    } cases[] = {
        {"opaque over all", "<picture size='1200 2000'/>", green, true, kGreen},
        {"one clear pixel", "<picture size='1200 2000'/>", holed, false, kGreen},
        {"not all the canvas", "<picture size='1000 2000'/>", green, false, kGreen},
        {"turned", "<picture size='1400 2400' angle='1'/>", green, false, kGreen},
        {"translucent panel", "<panel alpha='0.5'><picture size='1200 2000'/></panel>", green, false, 0x808000},
        {"translucent tint", "<picture size='1200 2000' color='#FFFFFFC0'/>", green, false, 0x40C000},
    };
    for (const auto& [rule, picture, texture, hides, overRed] : cases) {
        SCOPED_TRACE(rule);
        SceneObject& root = BuildInDesignUnits(
            fmt::format("<sprite sprite='white' color='#FF0000' pos='-300 0'/><panel depth='1'>{}</panel>", picture));
        root.GetInTree<Picture>()->SetTexture(texture);
        // The first picture sends the texture to the driver, which is when its pixels are seen.
        const int drawCalls = mCanvas.Draw().drawCalls;
        // When the picture hides the rest, its own call is the only one left. Otherwise the count
        // stays as it was.
        EXPECT_EQ(mCanvas.Draw().drawCalls, hides ? 1 : drawCalls);
        ExpectColors({{{-300, 0}, overRed}});
        root.Destroy();
    }
}

TEST_F(Drawing, AMaskCutsAPictureAndADamagedPictureIsReportedOnce) {
    Picture& picture = *BuildInDesignUnits("<picture size='400'/>").GetInTree<Picture>();
    // The mask is opaque in its left half only, so the right half lets the backdrop through.
    picture.SetTexture(Texture::Masked(Painted([](int, int) { return kOpaque | kRed; }),
                                       Painted([](int x, int) { return x < 32 ? kOpaque : 0; })));
    ExpectColors({{{-100, 0}, kRed}, {{100, 0}, kBlack}});

    const LogCapture log;
    using namespace std::string_literals;
    // The suffix keeps the zero bytes, at which a plain C string would end. Loading accepts these
    // bytes, and the damage comes out as a logged error with nothing drawn.
    picture.SetTexture(Texture::FromBytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\4\0\0\0\4cut short"s, "cut"));
    ExpectColors({{{-100, 0}, kBlack}});
    // One more picture must not log the same error again.
    mCanvas.Draw();
    EXPECT_EQ(log.errors.size(), 1u);
    // Bytes that do not look like a picture at all are refused on loading.
    EXPECT_THROW(Texture::FromBytes("not a picture at all, just words", "words"), std::runtime_error);
}

// With a renderer about, a picture decodes as it loads; its pixels are the file's however often they are asked for,
// and drawing it shows them.
TEST_F(Drawing, APictureDecodedAheadHasTheFilesPixelsEveryTime) {
    const TempFolder folder;
    const auto source = Painted([](int x, int) { return kOpaque | (x < 32 ? kGreen : kRed); });
    source->Pixels().SavePng(folder.File("picture.png"));
    const std::shared_ptr<Texture> loaded = Texture::FromBytes(folder.Read("picture.png"), "picture");
    // Asked twice, so that the second answer cannot depend on something the first one used up.
    for (int ask = 0; ask < 2; ++ask)
        EXPECT_EQ(loaded->Pixels().pixels, source->Pixels().pixels) << "ask " << ask;

    auto& picture = *BuildInDesignUnits("<picture size='400 400'/>").GetInTree<Picture>();
    picture.SetTexture(Texture::FromBytes(folder.Read("picture.png"), "picture"));
    ExpectColors({{{-100, 0}, kGreen}, {{100, 0}, kRed}});

    // A see-through picture's colours are multiplied by their alpha once, also when a mask fades them further.
    const auto faint = Painted([](int x, int) { return 0x80000000 | (x < 32 ? kGreen : kRed); });
    faint->Pixels().SavePng(folder.File("faint.png"));
    EXPECT_EQ(Texture::FromBytes(folder.Read("faint.png"), "faint")->Pixels().pixels, faint->Pixels().pixels);
    picture.SetTexture(Texture::FromBytes(folder.Read("faint.png"), "faint"));
    // Half alpha over black gives 0x80. Multiplied twice, the colour would come out as 0x40.
    ExpectColors({{{-100, 0}, 0x008000}, {{100, 0}, 0x800000}});
    // The mask halves the alpha once more, which rightly gives 0x40 here.
    picture.SetTexture(Texture::Masked(Texture::FromBytes(folder.Read("faint.png"), "faint"),
                                       Painted([](int, int) { return 0x80000000; })));
    ExpectColors({{{-100, 0}, 0x004000}, {{100, 0}, 0x400000}});
}

// A screen closed and opened again finds its pictures as it left them, already with the graphics driver, while one
// that many others have followed since is let go.
TEST_F(Drawing, ARecentPictureOutlivesItsScreen) {
    Atlases& atlases = Atlases::Get();
    // Held weakly, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> sky = atlases.LoadTexture("UI/UITexture/Sky");
    ASSERT_FALSE(sky.expired());

    // The remainders lead to 3 and 6 different names, so six numbers load nine textures.
    const auto load = [&](int first, int count) {
        for (int number = first; number < first + count; ++number)
            atlases.LoadTexture(fmt::format("UI/UITexture/Star_box{}", number % 3 + 1));
        for (int number = first; number < first + count; ++number)
            atlases.LoadTexture(fmt::format("UI/UITexture/Achi_{}", number % 6 + 1));
    };
    load(0, 6); // Nine others in all.
    // Asking again must give the same texture and also makes it the most recent. The eight loaded
    // next leave it among the last sixteen, while the nine after them make 17 followers and push
    // it out.
    EXPECT_EQ(atlases.LoadTexture("UI/UITexture/Sky"), sky.lock());
    for (const char* other : {"Map_Btn_Past", "Map_Btn_Now", "pinball_bg1", "pinball_bg2", "pinball_bg3", "WinterSky",
                              "AppIcon", "Result_BankFill"})
        atlases.LoadTexture(fmt::format("UI/UITexture/{}", other));
    EXPECT_FALSE(sky.expired()) << "the last sixteen stay";
    load(0, 6);
    EXPECT_TRUE(sky.expired());
}

TEST_F(Drawing, WindowPointsMapOntoTheLetterboxedCanvas) {
    // The canvas of 1080 by 1920 fits the height of 480 at a quarter, so it is 270 wide with a
    // margin of (400 - 270) / 2 = 65. Window y runs downwards, so 480 is the canvas's bottom.
    EXPECT_EQ(mCanvas.GetWindow().ToCanvas({65, 480}), Vec2(0, 0));
    EXPECT_EQ(mCanvas.GetWindow().ToCanvas({335, 120}), Vec2(1080, 1440));
}

TEST(Widget, ANewPivotLeavesItWhereItIs) {
    const Engine engine;
    Widget& widget = *BuildInDesignUnits("<widget size='200 100' scale='2' angle='90'/>").GetInTree<Widget>();
    const Rect before = widget.WorldRect();
    // The object's position has to shift to make up for the new pivot, through the widget's scale
    // and angle.
    widget.SetPivot(Widget::kPivotRight);
    EXPECT_LT(glm::distance(widget.WorldRect().min, before.min), 1e-5f);
}

} // namespace
} // namespace vexa
