#include "platform/render/Atlases.h"

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"

namespace vexa {

Atlases& Atlases::Get() {
    return Engine::Service<Atlases>();
}

// TODO: read the sprite index and textures from the AssetLibrary.
std::optional<Vec2> Atlases::SizeOf(const std::string& name) {
    return Find(name) ? Find(name)->size : Vec2{};
}
const ImageRegion* Atlases::Find(const std::string& name) {
    return mRegions.contains(name) ? &mRegions[name] : nullptr;
}
std::shared_ptr<Texture> Atlases::LoadTexture(const std::string&) {
    return nullptr;
}

void Atlases::Add(const std::string& name, std::shared_ptr<const Texture> texture, float slice) {
    mRegions[name] = {.texture = texture.get(),
                      .size = texture->Size(),
                      .sliceBottomLeft = Vec2(slice),
                      .sliceTopRight = Vec2(slice)};
    mAdded.push_back(std::move(texture));
}

} // namespace vexa
