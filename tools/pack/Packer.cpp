/*
 * Runs the build in stages: sources are read and handed to a collector by kind, the collectors are
 * turned into jobs, the jobs make the assets in memory, and only then are files written. Faults
 * gather in mJobs. Those of reading stop the build early, while those of planning still let the
 * jobs run, so that both kinds end up in one report. Jobs refer to mSources, mPages and mTables by
 * address, so these must not change once the jobs that use them are planned.
 */
#include "pack/Packer.h"

#include "pack/Bundles.h"
#include "pack/Cache.h"
#include "pack/Files.h"
#include "pack/Jobs.h"
#include "pack/OutputFolder.h"
#include "pack/Table.h"
#include "pack/art/Atlas.h"
#include "pack/art/Image.h"
#include "pack/sound/SoundBook.h"
#include "pack/templates/TemplateSet.h"
#include "platform/assets/AssetLayout.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace vexa::pack {
namespace {

/// Part of the cache keys: raise one when a change to the code changes what is drawn or heard.
constexpr const char* kArtVersion = "art 1\n";
constexpr const char* kSoundVersion = "sound 2\n";
constexpr const char* kSoundFolder = "Sound/";
/// The game's own icon, and the sizes that a desktop's icon theme looks for.
constexpr const char* kAppIcon = "UI/UITexture/AppIcon";
constexpr std::array kIconSides = {16, 24, 32, 48, 64, 128, 256, 512};

/// Sorts the sources by kind, plans the jobs that they call for, and writes the result.
class Packer {
public:
    explicit Packer(const PackOptions& options) : mOptions(options), mCache(options.cacheFolder) {}

    std::vector<std::string> Run() {
        mJobs.Try([&] { mSources = ReadSources(mOptions.sourceFolders); });
        // Each source is tried on its own, so a file of an unknown kind does not hide the faults
        // of those after it.
        for (const Source& source : mSources)
            mJobs.Try([&] { Take(source); });
        // A file that could not be read would make false faults in all those that refer to it.
        if (!mJobs.Errors().empty())
            return mJobs.Errors();

        PlanArt();
        PlanSounds();
        PlanTemplates();
        PlanTables();
        const std::vector<BuiltAsset> assets = mJobs.Run();
        if (mJobs.Errors().empty())
            Write(assets);
        // Write may have run by now, but the icons go to a folder of their own and are skipped
        // after any fault.
        if (mJobs.Errors().empty() && !mOptions.iconFolder.empty())
            mJobs.Try([&] { WriteIcons(); });
        return mJobs.Errors();
    }

private:
    void Take(const Source& source) {
        const std::string& path = source.path;
        // These are passed over in silence and must be caught before the chain below, which ends
        // in an error for what it does not know.
        if (path.ends_with(".md") || path.starts_with("LevelRecipes/"))
            return;
        // The order matters: the narrower test for a folder comes before the general one for the
        // same extension. A table is named by its path up to the first slash or dot after the
        // first folder, so with a table folder "Design/", both "Design/Items.json" and
        // "Design/Items/Swords.json" add rows to "Design/Items".
        if (path.ends_with(".svg"))
            mArt.Add(source);
        else if (path.ends_with(".xml") && path.starts_with(kSoundFolder))
            mSounds.Add(source);
        else if (path.ends_with(".xml"))
            mTemplates.Add(source);
        else if (path.ends_with(".json") && path.starts_with(AssetLayout::kTableFolder))
            mTables[path.substr(0, path.find_first_of("/.", path.find('/') + 1))].Add(source);
        else if (path.ends_with(".json"))
            mJobs.Add(source.Stem() + ".asset", [&source] { return source.text; });
        else if (path.ends_with(".txt"))
            mJobs.Add(path, [&source] { return source.text; });
        else
            throw SourceError(source.name, "the asset build does not know this kind of file");
    }

    void PlanArt() {
        for (const std::string& atlas : mArt.AtlasNames())
            mJobs.Try([&] { std::ranges::move(LayOutAtlas(atlas, mArt.SpritesOf(atlas)), back_inserter(mPages)); });
        // This loop starts only when all pages are laid out, because the jobs keep references to
        // them and a growing vector would move its elements.
        for (const AtlasPage& page : mPages)
            mJobs.Add(page.path + ".png", [this, &page] {
                return mCache.Fetch(kArtVersion + page.Content(), [&] { return page.Draw().ToPng(); });
            });
        mJobs.Add(std::string(AssetLayout::kSpriteIndex) + ".asset", [this] { return WriteSpriteIndex(mPages); });

        // The path is captured by value, since the list that this loop walks is gone when the jobs
        // run.
        for (const std::string& path : mArt.TexturePaths())
            mJobs.Add(path + ".png", [this, path] {
                // The drawing is cut before the cache is asked, as its SVG is the key. That text
                // includes the imported definitions, so a change to shared art changes the key
                // too.
                const Drawing drawing = mArt.TextureAt(path);
                return mCache.Fetch(kArtVersion + drawing.svg, [&] { return Image::Draw(drawing).ToPng(); });
            });
    }

    void PlanSounds() {
        for (const std::string& name : mSounds.SoundNames())
            mJobs.Add(kSoundFolder + name + ".mp3", [this, name] {
                return mCache.Fetch(kSoundVersion + mSounds.Content(name),
                                    [&] { return mSounds.Render(name).ToMp3(); });
            });
    }

    void PlanTemplates() {
        for (const std::string& path : mTemplates.StandAlonePaths())
            mJobs.Add(path + ".prefab", [this, path] { return mTemplates.Flatten(path).ToXml(); });
    }

    void PlanTables() {
        // References to the entries of a map stay valid, so the job can hold one instead of
        // copying the table.
        for (const auto& entry : mTables)
            mJobs.Add(entry.first + ".asset", [&entry] { return entry.second.ToJson(); });
    }

    void Write(const std::vector<BuiltAsset>& assets) const {
        OutputFolder output(mOptions.outputFolder);
        std::vector<Bundle> bundles = GroupIntoBundles(assets);
        // The manifest is made before its own bundle joins the list, so it does not describe
        // itself. The bundle points at this local variable, which has to live until the loop below
        // is done.
        const BuiltAsset manifest = WriteManifest(bundles);
        bundles.push_back({AssetLayout::kManifestBundle, {&manifest}, {}});
        for (const Bundle& bundle : bundles) {
            std::string contents;
            for (const BuiltAsset* asset : bundle.assets) {
                const std::string digest = Digest({asset->path, asset->bytes});
                output.Put(AssetLayout::kUnpackedFolder + asset->path, digest, [&] { return asset->bytes; });
                // A bundle's digest is made from those of its assets in their order, so a change
                // to the path or bytes of one of them rewrites the bundle, and an unchanged bundle
                // is never zipped.
                contents += digest;
            }
            output.Put(AssetLayout::kBundleFolder + bundle.name, Digest({contents}), [&] { return bundle.ToZip(); });
        }
        for (const auto& [path, table] : mTables) {
            const std::string& places = table.Places();
            output.Put(AssetLayout::kPlacesFolder + path + ".txt", Digest({places}), [&] { return places; });
        }
        output.Finish();
    }

    /// The icon at each size, and as the document itself for any other.
    void WriteIcons() const {
        OutputFolder output(mOptions.iconFolder);
        Drawing drawing = mArt.TextureAt(kAppIcon);
        output.Put("scalable/apps/vexa.svg", Digest({drawing.svg}), [&] { return drawing.svg; });
        // The SVG text is the same for every size here, so the side has to be part of the digest.
        for (const int side : kIconSides) {
            drawing.width = drawing.height = side;
            output.Put(fmt::format("{0}x{0}/apps/vexa.png", side),
                       Digest({kArtVersion, drawing.svg, std::to_string(side)}),
                       [&] { return Image::Draw(drawing).ToPng(); });
        }
        output.Finish();
    }

    const PackOptions& mOptions;
    Cache mCache;
    Jobs mJobs;
    // The jobs for plain JSON and text files return the text held here, so the sources live as
    // long as the jobs.
    std::vector<Source> mSources;
    SvgLibrary mArt;
    std::vector<AtlasPage> mPages;
    SoundBook mSounds;
    TemplateSet mTemplates;
    std::map<std::string, Table> mTables;
};

} // namespace

std::vector<std::string> Pack(const PackOptions& options) {
    return Packer(options).Run();
}

} // namespace vexa::pack
