/*
 * Checks the packer from sources to bundles, and its atlas and sound parts on their own. The first
 * tests go through a workshop, which takes sources by path and gives back what was built or the
 * complaint; the later ones call the atlas layout and the sound book directly and measure pixels,
 * positions and samples.
 */
#include "pack/art/Atlas.h"
#include "pack/sound/SoundBook.h"
#include "platform/assets/SpriteIndex.h"
#include "support/AssetWorkshop.h"

#include <gmock/gmock.h>

namespace vexa::pack {
namespace {

namespace fs = std::filesystem;

// Each sheet calls its gradient "paint", so two sheets together also test that equal ids in
// different files stay apart.
std::string Sheet(const std::string& color, const std::string& sprite) {
    return "<svg><linearGradient id='paint'><stop stop-color='" + color + "'/></linearGradient><symbol id='" + sprite +
           "' viewBox='0 0 4 4' data-slice='1 2 1 0'><rect width='4' height='4' fill='url(#paint)'/></symbol></svg>";
}

TEST(Packer, IndexesSpritesAndJoinsTableFoldersInNameOrder) {
    const AssetWorkshop workshop;
    ASSERT_EQ(workshop.Pack({{"Art/Tiles/a.svg", Sheet("red", "Tile")},
                             {"TableConfige/Table_X/b.json", R"([{"ID": "2"}])"},
                             {"TableConfige/Table_X/c.json", "[]"},
                             {"TableConfige/Table_X/a.json", R"([{"ID": "1", "A": "}\"{"}])"}}),
              "");
    // Rows of a.json come before those of b.json, and the empty c.json adds neither a row nor a
    // comma. The value with braces and an escaped quote shows that rows are not split inside
    // strings.
    EXPECT_EQ(workshop.Built("TableConfige/Table_X.asset"), "[\n{\"ID\":\"1\",\"A\":\"}\\\"{\"},\n{\"ID\":\"2\"}\n]\n");
    const auto index = SpriteIndex::FromBytes(workshop.Built("Art/Sprites.asset"), "index");
    const SpriteEntry* tile = index->Find("Tile");
    ASSERT_TRUE(tile);
    // The first, second and last numbers of data-slice='1 2 1 0' come back as left, top and
    // bottom.
    EXPECT_EQ((std::array{tile->width, tile->left, tile->top, tile->bottom}), (std::array{4, 1, 2, 0}));
    EXPECT_THAT(workshop.Built(index->Pages().at(tile->page).path + ".png"), testing::StartsWith("\x89PNG"));
}

TEST(Packer, RewritesOnlyWhatChangedAndEndsAsAFreshBuildWould) {
    const AssetWorkshop workshop;
    AssetWorkshop::Files files{{"Art/Tiles/a.svg", Sheet("red", "Tile")}, {"A/a.txt", "a"}, {"B/b.txt", "b"}};
    ASSERT_EQ(workshop.Pack(files), "");
    // Setting the time back an hour makes any rewrite visible, even if both packs run within one
    // tick of the file clock.
    const auto longAgo = fs::last_write_time(workshop.BundleFile("a.bundle")) - std::chrono::hours(1);
    fs::last_write_time(workshop.BundleFile("a.bundle"), longAgo);

    files["Art/Tiles/a.svg"] = Sheet("blue", "Tile");
    files.erase("B/b.txt");
    ASSERT_EQ(workshop.Pack(files), "");
    EXPECT_EQ(fs::last_write_time(workshop.BundleFile("a.bundle")), longAgo);
    EXPECT_FALSE(fs::exists(workshop.BundleFile("b.bundle")));

    // A folder packed twice must match one packed once from the final sources, byte for byte, or
    // the result would depend on its history.
    const AssetWorkshop fresh;
    ASSERT_EQ(fresh.Pack(files), "");
    for (const char* bundle : {"art.bundle", "a.bundle", AssetLayout::kManifestBundle})
        EXPECT_EQ(ReadWholeFile(workshop.BundleFile(bundle)), ReadWholeFile(fresh.BundleFile(bundle))) << bundle;
}

TEST(Packer, AFaultySourceIsNamedWithItsLineAndNothingIsWritten) {
    const std::array<const char*, 3> cases[] = {
        {"TableConfige/Table_X.json", "[\n{},\n]", "assets/TableConfige/Table_X.json:3:"},
        {"Art/A/a.svg", "<svg><symbol id='S' viewBox='0 0 4 4'>\n<use href='#Gone'/></symbol></svg>", "a.svg:2:"},
        {"Art/A/a.svg", "<svg>\n<symbol id='Tile' viewBox='0 0 4 4'/></svg>", "already used at assets/Art/A/a.svg:2"},
        {"Art/A/a.svg", "<svg>\n<symbol id='S' viewBox='0 0 4000 4'/></svg>", "a.svg:2:"},
        {"Sound/a.xml", "<s><instrument name='i'/><sound name='S'>\n<part instrument='i'>H4</part></sound></s>",
         "a.xml:2: error: 'H4' is not a note"},
        {"Sound/a.xml", "<s><instrument name='i'/><sound name='S'>\n<part instrument='i'>C4 | . . |</part></sound></s>",
         "a.xml:2: error: bar 2"},
        {"UI/photo.jpg", "", "assets/UI/photo.jpg"},
    };
    // The sound sheet is packed along with each fault, so there is something that could be written
    // by mistake. It also supplies the second "Tile" for the case of the name used twice.
    for (const auto& [path, source, expected] : cases) {
        const AssetWorkshop workshop;
        EXPECT_THAT(workshop.Pack({{path, source}, {"Art/Tiles/a.svg", Sheet("red", "Tile")}}),
                    testing::HasSubstr(expected));
        EXPECT_FALSE(fs::exists(workshop.Output()));
    }
}

TEST(Packer, ASpriteKeepsThePaintsOfItsOwnSheetAndItsColourPastItsEdge) {
    SvgLibrary art;
    art.Add({"Art/A/a.svg", "a", Sheet("#ff0000", "Red")});
    art.Add({"Art/B/b.svg", "b", R"x(<svg><linearGradient id="paint"><stop stop-color="#0000ff"/></linearGradient>
        <symbol id="Both" viewBox="0 0 20 8"><use href="#Red"/>
        <rect x="16" width="4" height="8" fill="url(#paint)"/></symbol></svg>)x"});
    const AtlasPage page = LayOutAtlas("B", art.SpritesOf("B")).at(0);
    const Image image = page.Draw();
    // Coordinates count from the sprite's corner, so negative ones, or ones past its size, read
    // the border around it.
    const auto at = [&](int x, int y) {
        const Image::Pixel& pixel = image.At(page.sprites[0].x + x, page.sprites[0].y + y);
        return std::array<int, 3>{pixel.r, pixel.b, pixel.a};
    };
    // Red is 4 wide, so x = 3 is its last column and x = 4 is clear but keeps the red. The blue
    // part ends at column 19, so (21, -2) lies in the border beyond the top right corner.
    EXPECT_EQ(at(3, 3), (std::array{255, 0, 255}));
    EXPECT_EQ(at(4, 3), (std::array{255, 0, 0})) << "clear, but not black";
    EXPECT_EQ(at(21, -2), (std::array{0, 255, 255})) << "the border repeats the edge";
}

TEST(Packer, SpritesNeverOverlapAndSpillOntoFurtherPages) {
    std::vector<Drawing> sprites;
    sprites.reserve(300);
    for (int i = 0; i < 300; ++i)
        sprites.push_back({.width = 10 + i * 37 % 400, .height = 10 + i * 91 % 400});
    const std::vector<AtlasPage> pages = LayOutAtlas("A", sprites);
    EXPECT_GT(pages.size(), 1u);

    constexpr int kGap = 2 * AtlasPage::kBorder;
    // Each sprite has its own border, so two neighbours need twice kBorder between them. Trying
    // both orders covers left, right, above and below.
    const auto before = [](const AtlasPage::Placed& a, const AtlasPage::Placed& b) {
        return a.x + a.drawing.width + kGap <= b.x || a.y + a.drawing.height + kGap <= b.y;
    };
    size_t placed = 0;
    for (const AtlasPage& page : pages) {
        EXPECT_LE(page.width, AtlasPage::kMaxWidth);
        EXPECT_LE(page.height, AtlasPage::kMaxHeight);
        placed += page.sprites.size();
        for (const AtlasPage::Placed& a : page.sprites)
            for (const AtlasPage::Placed& b : page.sprites)
                ASSERT_TRUE(&a == &b || before(a, b) || before(b, a));
    }
    // Without this count, a layout that dropped sprites would pass the checks above.
    EXPECT_EQ(placed, sprites.size());
}

TEST(Packer, ALoopedNoteHasItsPitchAndLevelAndRingsOnIntoTheStart) {
    SoundBook book;
    book.Add({"Sound/a.xml", "a", R"(<sounds><instrument name="sine" release="0.2"><tone/></instrument>
        <sound name="S" loop="2" loudness="-20" reverb="0"><part instrument="sine" step="1">. A4</part></sound></sounds>)"});
    const Track track = book.Render("S");
    const std::vector<Track::Frame>& frames = track.Frames();
    ASSERT_EQ(frames.size(), Track::FrameAt(2));
    // A loudness of -20 dB is an average level (RMS) of 0.1, and a sine peaks at the square root
    // of 2 times that, about 0.141.
    EXPECT_NEAR(track.Peak(), 0.1 * std::sqrt(2), 0.002);

    int cycles = 0;
    for (size_t i = Track::FrameAt(1.5); i < frames.size(); ++i)
        cycles += frames[i - 1].left < 0 && frames[i].left >= 0;
    // Half a second of A4 at 440 Hz crosses zero upwards 220 times.
    EXPECT_NEAR(cycles, 220, 1);
    // The note fills the loop's second half and its release wraps to the start. It has gone
    // through 440 whole cycles by then, so a quarter of a cycle later it is at its crest.
    EXPECT_NEAR(frames[Track::FrameAt(0.25 / 440)].left, track.Peak(), 0.002);
}

} // namespace
} // namespace vexa::pack
