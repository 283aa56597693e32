/*
 * Bakes stacks of image layers into places of one shared texture. `Find` is called while a picture
 * is drawn and either returns a baked region or notes the request; `Make` runs between pictures
 * and draws what was noted. A stack asked for in pictures 1 and 2 is made after picture 2 and
 * found in picture 3. Entries hold a bare pointer to the shared texture, so they must be forgotten
 * whenever it is replaced.
 */
#include "platform/render/KeptPictures.h"

#include <algorithm>
#include <functional>

namespace vexa {

namespace {

/// A texture so full that it must be cleared is cleared at most once in this many pictures, so that more than it
/// holds, asked for in every picture, costs no making in each of them.
constexpr int kPicturesBetweenClearing = 60;

// The factor lets truncation reach 255 for a full channel without ever passing it; 0.5 at full
// alpha gives 127.
Uint8 PremultipliedByte(float channel, float alpha) {
    return static_cast<Uint8>(Clamp01(channel) * Clamp01(alpha) * 255.99f);
}

} // namespace

// Mixes in the order of the layers, since the same layers in another order make another picture.
// Keys that collide are told apart by `==`.
std::size_t KeptPictures::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.numbers.size();
    for (const Texture* texture : key.textures)
        hash = hash * 31 + std::hash<const Texture*>{}(texture);
    for (const float number : key.numbers)
        hash = hash * 31 + std::hash<float>{}(number);
    return hash;
}

void KeptPictures::KeyOf(std::span<const PictureLayer> layers, Vec2 size, glm::ivec2 pixels, Key& key) {
    // Clearing keeps the vectors' capacity, which is what lets the scratch key be refilled without
    // allocating.
    key.textures.clear();
    key.numbers.clear();
    for (const PictureLayer& layer : layers) {
        const ImageRegion& image = layer.image;
        // Each layer adds one texture and twelve numbers, and the end adds four more, so nine
        // layers give 112 numbers. Anything new that changes what `Draw` produces must be added
        // here, or different pictures would share an entry.
        key.textures.push_back(image.texture);
        key.numbers.insert(key.numbers.end(),
                           {image.uvBottomLeft.x, image.uvBottomLeft.y, image.uvTopRight.x, image.uvTopRight.y,
                            layer.rect.min.x, layer.rect.min.y, layer.rect.max.x, layer.rect.max.y, layer.color.r,
                            layer.color.g, layer.color.b, layer.color.a});
    }
    key.numbers.insert(key.numbers.end(), {size.x, size.y, static_cast<float>(pixels.x), static_cast<float>(pixels.y)});
}

std::optional<ImageRegion> KeptPictures::Find(std::span<const PictureLayer> layers, Vec2 size, glm::ivec2 pixels) {
    // Most pictures are found, and finding one allocates nothing.
    Key& key = mScratch;
    KeyOf(layers, size, pixels, key);
    if (const auto found = mEntries.find(key); found != mEntries.end()) {
        // Keys compare textures by address, and an address can be reused. The weak pointers tell
        // the difference, for they expire with the texture they were taken from.
        if (std::ranges::none_of(found->second.owners, [](const auto& owner) { return owner.expired(); }))
            return found->second.picture;
        // It was made from an earlier texture at the same address.
        mEntries.erase(found);
    }
    // The second condition queues a picture once, however often it is asked for before the next
    // `Make`.
    if (mAskedBefore.contains(key) && !mAsked.contains(key))
        mWanted.push_back({key, {layers.begin(), layers.end()}, size, pixels});
    mAsked.insert(key);
    return std::nullopt;
}

void KeptPictures::Make(int textureSide, SDL_BlendMode blend) {
    // What was asked for in the picture just finished becomes the set to compare the next one
    // with. This must happen even when nothing is wanted, or "two pictures running" would not
    // hold.
    std::swap(mAskedBefore, mAsked);
    mAsked.clear();
    ++mPicturesSinceCleared;
    if (mWanted.empty())
        return;
    // The list is emptied before anything can fail. A request that is dropped below is queued
    // again if the next picture still asks for it.
    const std::vector<Request> wanted = std::exchange(mWanted, {});

    if (!mTexture || mTexture->Width() != textureSide) {
        SdlTexture target(SDL_CreateTexture(&mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, textureSide,
                                            textureSide));
        if (!target)
            return;
        SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
        mTexture = std::make_shared<Texture>(textureSide, textureSide);
        mTextures.Adopt(*mTexture, std::move(target));
        // The old entries point to the texture just replaced, and their places mean nothing in the
        // new one.
        Forget();
    }
    SDL_Texture* target = mTextures.Find(*mTexture);
    if (!target || SDL_SetRenderTarget(&mRenderer, target) != 0)
        return;
    for (const Request& request : wanted) {
        // Each place keeps a clear border of one pixel, so that its neighbours do not bleed into it.
        const glm::ivec2 room = request.pixels + 2;
        if (room.x > textureSide || room.y > textureSide)
            continue;
        std::optional<glm::ivec2> place = Place(room);
        // Clearing also drops what this very loop has made so far. It resets the count, so it
        // happens at most once in a call.
        if (!place && mPicturesSinceCleared > kPicturesBetweenClearing) {
            Forget();
            place = Place(room);
        }
        if (!place)
            continue;
        // Steps over the border, so the picture itself starts one pixel in.
        const glm::ivec2 corner = *place + 1;
        Entry entry;
        for (const PictureLayer& layer : request.layers)
            entry.owners.push_back(layer.image.texture->weak_from_this());
        if (!Draw(request, corner, blend))
            continue;
        const Vec2 side(static_cast<float>(textureSide));
        // Rows run down, so the bottom edge has the larger v. With a side of 1024, a 64 by 32
        // picture at corner (1, 1) runs from (1, 33) / 1024 to (65, 1) / 1024.
        entry.picture = {mTexture.get(), Vec2(corner.x, corner.y + request.pixels.y) / side,
                         Vec2(corner.x + request.pixels.x, corner.y) / side, request.size};
        mEntries[request.key] = std::move(entry);
        ++mMadeCount;
    }
    SDL_SetRenderTarget(&mRenderer, nullptr);
}

std::optional<glm::ivec2> KeptPictures::Place(glm::ivec2 room) {
    const int side = mTexture->Width();
    // Starts a new row below the tallest place of the current one. With a side of 100, places of
    // 40 by 20 go to (0, 0), (40, 0) and then (0, 20), because 80 + 40 passes 100.
    if (mNextPlace.x + room.x > side)
        mNextPlace = {0, mNextPlace.y + std::exchange(mRowHeight, 0)};
    if (mNextPlace.y + room.y > side)
        return std::nullopt;
    const glm::ivec2 place = mNextPlace;
    mNextPlace.x += room.x;
    mRowHeight = std::max(mRowHeight, room.y);
    return place;
}

// Resets the bookkeeping only. Old pixels remain until `Draw` clears the place it is about to
// reuse.
void KeptPictures::Forget() {
    mEntries.clear();
    mNextPlace = {};
    mRowHeight = 0;
    mPicturesSinceCleared = 0;
}

// The place is cleared and the layers laid over it with premultiplied colours, so that the picture laid over anything
// later gives what the layers would have given one by one.
bool KeptPictures::Draw(const Request& request, glm::ivec2 corner, SDL_BlendMode blend) {
    // With blending on, filling with a transparent colour would leave the old pixels there.
    SDL_SetRenderDrawBlendMode(&mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&mRenderer, 0, 0, 0, 0);
    // Covers the border too, which may hold remains of an earlier picture.
    const SDL_Rect place{corner.x - 1, corner.y - 1, request.pixels.x + 2, request.pixels.y + 2};
    SDL_RenderFillRect(&mRenderer, &place);

    // The picture's own space has y up; the texture's rows run down.
    const Vec2 scale = Vec2(request.pixels) / request.size;
    // Flips y: a point at the height `size.y` lands on the row `corner.y`, and one at 0 lands
    // `pixels.y` rows below.
    const auto pixelAt = [&](Vec2 point) {
        return SDL_FPoint{static_cast<float>(corner.x) + point.x * scale.x,
                          static_cast<float>(corner.y) + (request.size.y - point.y) * scale.y};
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const Texture* drawn = nullptr;
    // Draws the run of layers gathered so far, which all use one texture, in a single call.
    const auto flush = [&]() {
        SDL_Texture* source = mTextures.Find(*drawn);
        if (!source)
            return false;
        SDL_SetTextureBlendMode(source, blend);
        SDL_RenderGeometry(&mRenderer, source, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
        return true;
    };
    for (const PictureLayer& layer : request.layers) {
        // A change of texture ends the run, which keeps the layers in their order. If a texture is
        // missing the whole picture is given up, so no partial one is stored.
        if (drawn && layer.image.texture != drawn && !flush())
            return false;
        drawn = layer.image.texture;
        // The quads of a run share one vertex list, so the indices of each start where the
        // previous quad ended.
        const int first = static_cast<int>(vertices.size());
        for (const int index : {0, 1, 2, 0, 2, 3})
            indices.push_back(first + index);
        const Color color = layer.color;
        const SDL_Color bytes{PremultipliedByte(color.r, color.a), PremultipliedByte(color.g, color.a),
                              PremultipliedByte(color.b, color.a), PremultipliedByte(1, color.a)};
        for (const Vec2 fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 uv = layer.image.Uv(fraction);
            vertices.push_back({pixelAt(layer.rect.min + layer.rect.Size() * fraction), bytes, {uv.x, uv.y}});
        }
    }
    return !drawn || flush();
}

} // namespace vexa
