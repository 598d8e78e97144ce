// Bitmaps compiled into the program as plain pixels, so that showing them
// needs no image decoder: the first image Qt decodes makes it look through
// every image-format plug-in it can find, which costs more at start than the
// window icon itself. Generated at build time by embed_images.cpp from the
// files in assets/.
#pragma once

#include <cstdint>

#include <QImage>

namespace window {

struct EmbeddedImage {
    int width;
    int height;
    const std::uint32_t* pixels;  // width × height ARGB values (0xAARRGGBB, not premultiplied), row by row
};

// The window icon, assets/zorvandik-16.png and assets/zorvandik-32.png.
extern const EmbeddedImage kWindowIcon16;
extern const EmbeddedImage kWindowIcon32;

// The pixels as an image, without a copy; they live as long as the program.
inline QImage toQImage(const EmbeddedImage& image) {
    return QImage(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                  qsizetype(image.width) * qsizetype(sizeof(std::uint32_t)), QImage::Format_ARGB32);
}

}  // namespace window
