#include "platform/render/Texture.h"

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include <SDL_thread.h>

namespace vexa {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;
constexpr std::uint32_t kLargestSide = 8192;

/// A side's length from a PNG header; 0 when it is absent or absurd.
int ReadSide(std::string_view png, std::size_t offset) {
    if (!png.starts_with(kPngSignature) || png.size() < offset + sizeof(std::uint32_t))
        return 0;
    std::uint32_t side = 0;
    for (const char byte : png.substr(offset, sizeof side))
        side = side << 8 | static_cast<unsigned char>(byte);
    return side <= kLargestSide ? static_cast<int>(side) : 0;
}

std::atomic<int> gRenderers{0};

using Png = std::shared_ptr<const std::string>;

/// A PNG whose pixels are being decoded for the first upload. Any later ask decodes it again, so the pixels are not
/// kept once the graphics driver has its copy.
class DecodingPng {
public:
    explicit DecodingPng(const Png& png)
        : mPng(png), mPixels(std::async(std::launch::async, [png] {
              // The image library keeps its error text in a thread-local buffer that only its own threads free.
              struct ThreadEnd {
                  ThreadEnd() = default;
                  ThreadEnd(const ThreadEnd&) = delete;
                  ThreadEnd& operator=(const ThreadEnd&) = delete;
                  ~ThreadEnd() { SDL_TLSCleanup(); }
              } end;
              return Bitmap::DecodePng(*png);
          })) {}

    Bitmap Take() {
        std::unique_lock lock(mMutex);
        std::future<Bitmap> pixels = std::move(mPixels);
        lock.unlock();
        return pixels.valid() ? pixels.get() : Bitmap::DecodePng(*mPng);
    }

private:
    Png mPng;
    std::mutex mMutex;
    std::future<Bitmap> mPixels;
};

Texture::Source DecodeFrom(std::string bytes) {
    const Png png = std::make_shared<const std::string>(std::move(bytes));
    if (gRenderers.load() > 0) {
        try {
            return [decoding = std::make_shared<DecodingPng>(png)] { return decoding->Take(); };
        } catch (const std::system_error&) {
            // No thread to spare: it is decoded when first drawn.
        }
    }
    return [png] { return Bitmap::DecodePng(*png); };
}

} // namespace

void Texture::CountRenderer(int change) {
    gRenderers += change;
}

Texture::Texture(int width, int height, Source source) : mWidth(width), mHeight(height), mSource(std::move(source)) {}

std::shared_ptr<Texture> Texture::FromBytes(std::string bytes, const std::string& path) {
    const int width = ReadSide(bytes, kPngWidthOffset);
    const int height = ReadSide(bytes, kPngHeightOffset);
    if (width == 0 || height == 0)
        throw std::runtime_error(path + " is not a picture");
    return std::make_shared<Texture>(width, height, DecodeFrom(std::move(bytes)));
}

std::shared_ptr<Texture> Texture::Masked(std::shared_ptr<const Texture> picture, std::shared_ptr<const Texture> mask) {
    return std::make_shared<Texture>(picture->Width(), picture->Height(), [picture, mask = std::move(mask)] {
        Bitmap bitmap = picture->Pixels();
        bitmap.ApplyMask(mask->Pixels());
        return bitmap;
    });
}

} // namespace vexa
