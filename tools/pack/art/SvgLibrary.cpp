/*
 * Collects SVG sheets and cuts single pictures out of them as documents that stand alone. Add
 * parses a sheet and indexes its ids, so all sheets have to be added before a picture is cut, or
 * references to shared art may find nothing. A Cutter then copies the picture's element, follows
 * its references through Resolve, and gathers what they point at in a defs element under new ids.
 * The index holds pointers into the sheets, so these must stay where they are.
 */
#include "pack/art/SvgLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vexa::pack {
namespace {

constexpr std::string_view kArtFolder = "Art/";
constexpr std::string_view kSharedAtlas = "Shared";
constexpr std::string_view kUrlStart = "url(#";

/// The atlas that a sheet belongs to; empty for a stand-alone texture.
std::string AtlasOf(const std::string& path) {
    // "Art/Icons/Home.svg" belongs to the atlas "Icons". "Art/Logo.svg" has no folder below "Art/"
    // and so is a texture, as is a sheet outside it.
    const size_t slash = path.find('/', kArtFolder.size());
    if (!path.starts_with(kArtFolder) || slash == std::string::npos)
        return {};
    return path.substr(kArtFolder.size(), slash - kArtFolder.size());
}

std::vector<float> ViewBoxOf(const Element& element) {
    // This comes first because the result of Numbers is used unchecked.
    element.Require("viewBox");
    return *element.Numbers("viewBox", 4);
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

} // namespace

/// Makes one Drawing. The copied definitions get fresh ids, since they come from sheets that may use the same ones.
class SvgLibrary::Cutter {
public:
    explicit Cutter(const SvgLibrary& library) : mLibrary(library) {}

    Drawing Cut(std::string name, const Definition& picture) {
        const Element& source = *picture.element;
        const std::vector<float> viewBox = ViewBoxOf(source);
        Drawing drawing{std::move(name), source.place, {}, 0, 0, {}};
        // Without a width or height of its own, the picture takes the size of its view box.
        // Fractions round up, so 23.2 units need 24 pixels.
        drawing.width = static_cast<int>(std::ceil(source.Number("width", viewBox[2])));
        drawing.height = static_cast<int>(std::ceil(source.Number("height", viewBox[3])));
        if (drawing.width <= 0 || drawing.height <= 0)
            source.Fail("the picture has no area");
        if (const auto slice = source.Numbers("data-slice", drawing.slice.size()))
            std::ranges::copy(*slice, drawing.slice.begin());
        // The slice holds the borders in this order, and opposite ones may meet but not overlap.
        const auto [left, top, right, bottom] = drawing.slice;
        if (left + right > drawing.width || top + bottom > drawing.height)
            source.Fail("the slice borders are larger than the sprite");

        // Copying the picture fills mDefinitions, so that can be attached only afterwards. It is
        // moved out, which is why a Cutter serves for one picture.
        Element document = Copy(source, *picture.sheet);
        document.tag = "svg";
        document.Set("xmlns", "http://www.w3.org/2000/svg");
        document.children.push_back(std::move(mDefinitions));
        drawing.svg = document.ToXml();
        return drawing;
    }

private:
    Element Copy(const Element& source, const Sheet& sheet) {
        Element copy{source.tag, source.place, source.text, {}, {}};
        // Ids are dropped here, and Import sets new ones on the definitions it copies. An element
        // inside the picture that something refers to therefore appears twice: in its place
        // without an id, and among the definitions with one.
        for (const auto& [name, value] : source.attributes) {
            if (name == "href" || name == "xlink:href")
                Link(copy, source, value, sheet);
            else if (name != "id")
                copy.Set(name, RelinkUrls(value, sheet, source));
        }
        for (const Element& child : source.children) {
            if (child.tag == "text")
                child.Fail("art holds no text, since fonts differ between machines; draw signs as paths");
            copy.children.push_back(Copy(child, sheet));
        }
        return copy;
    }

    // Points the copy at the imported definition, always through a plain href even if the source
    // used the xlink form.
    void Link(Element& copy, const Element& source, const std::string& href, const Sheet& sheet) {
        if (!href.starts_with('#'))
            source.Fail("art refers only to ids, not to '" + href + "'");
        const Definition target = mLibrary.Resolve(href.substr(1), sheet, source);
        copy.Set("href", "#" + Import(target));
        // Left alone, SVG would stretch the symbol over the whole picture.
        if (target.element->tag == "symbol" && target.element->Find("viewBox") && !source.Find("width")) {
            // A reference without a width to a symbol whose view box is "0 0 24 16" gets width 24
            // and height 16.
            const std::vector<float> viewBox = ViewBoxOf(*target.element);
            copy.Set("width", fmt::format("{}", viewBox[2]));
            copy.Set("height", fmt::format("{}", viewBox[3]));
        }
    }

    std::string RelinkUrls(std::string value, const Sheet& sheet, const Element& user) {
        // Replaces each id in turn, so "url(#glow)" may become "url(#d0)". The search goes on from
        // the new id, so a value with several references has them all replaced.
        for (size_t at = value.find(kUrlStart); at != std::string::npos; at = value.find(kUrlStart, at)) {
            at += kUrlStart.size();
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, Import(mLibrary.Resolve(value.substr(at, length), sheet, user)));
        }
        return value;
    }

    // Gives the new id of a definition, copying it on first use: "d0", then "d1" and so on. The id
    // is recorded before the copy is made, so definitions that refer to each other in a circle
    // find it and the recursion ends. Being keyed by element, a definition used many times is
    // copied once.
    std::string Import(const Definition& definition) {
        const auto [entry, isNew] = mNewIds.emplace(definition.element, "d" + std::to_string(mNewIds.size()));
        if (isNew) {
            Element copy = Copy(*definition.element, *definition.sheet);
            copy.Set("id", entry->second);
            mDefinitions.children.push_back(std::move(copy));
        }
        return entry->second;
    }

    const SvgLibrary& mLibrary;
    std::map<const Element*, std::string> mNewIds;
    Element mDefinitions{"defs", {}, {}, {}, {}};
};

void SvgLibrary::Add(const Source& source) {
    // Definitions keep the address of this sheet, so mSheets must not move its elements as it
    // grows.
    Sheet& sheet = mSheets.emplace_back(Sheet{Element::Parse(source), {}});
    const std::string atlas = AtlasOf(source.path);
    if (atlas.empty())
        mTextures[source.Stem()] = {&sheet, &sheet.root};
    Index(sheet, sheet.root, atlas);
}

void SvgLibrary::Index(Sheet& sheet, const Element& element, const std::string& atlas) {
    if (const std::string* id = element.Find("id")) {
        if (const auto [known, added] = sheet.ids.emplace(*id, &element); !added)
            element.Fail("the id '" + *id + "' is already used at " + known->second->place);
        // Every id of the shared atlas can be used from other sheets, but none becomes a sprite.
        // In the other atlases only symbols are sprites, and a leading underscore keeps a symbol
        // private to its sheet. The ids of a texture's sheet also stay private.
        const bool isShared = atlas == kSharedAtlas;
        const bool isSprite = !atlas.empty() && !isShared && element.tag == "symbol" && !id->starts_with('_');
        // Sprites and shared ids have one set of names across all atlases, so the same sprite name
        // in two atlases is an error.
        if (isShared || isSprite) {
            if (const auto [known, added] = mGlobals.emplace(*id, Definition{&sheet, &element}); !added)
                element.Fail("the name '" + *id + "' is already used at " + known->second.element->place);
        }
        if (isSprite)
            mAtlases[atlas].push_back({&sheet, &element});
    }
    for (const Element& child : element.children)
        Index(sheet, child, atlas);
}

SvgLibrary::Definition SvgLibrary::Resolve(const std::string& id, const Sheet& from, const Element& user) const {
    // The sheet's own ids come first, so a private id may hide a global one of the same name.
    if (const auto local = from.ids.find(id); local != from.ids.end())
        return {&from, local->second};
    const auto global = mGlobals.find(id);
    if (global == mGlobals.end())
        user.Fail("nothing has the id '" + id + "'");
    return global->second;
}

std::vector<std::string> SvgLibrary::AtlasNames() const {
    return KeysOf(mAtlases);
}

std::vector<Drawing> SvgLibrary::SpritesOf(const std::string& atlas) const {
    std::vector<Drawing> sprites;
    // Each sprite gets a fresh Cutter, so its document holds only the definitions that it uses
    // itself. The atlas must be one that AtlasNames gives, as an unknown one throws.
    for (const Definition& symbol : mAtlases.at(atlas))
        sprites.push_back(Cutter(*this).Cut(symbol.element->Get("id"), symbol));
    return sprites;
}

std::vector<std::string> SvgLibrary::TexturePaths() const {
    return KeysOf(mTextures);
}

// Takes a path as TexturePaths gives it, without an extension. Jobs call this from several threads
// at once, which works because the library is only read and what changes belongs to the Cutter of
// the call.
Drawing SvgLibrary::TextureAt(const std::string& path) const {
    return Cutter(*this).Cut(path, mTextures.at(path));
}

} // namespace vexa::pack
