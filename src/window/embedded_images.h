// Images compiled into the program as plain pixels, made at build time by
// embed_images.cpp from the files in assets/, so that showing them takes no
// decoding or rendering at start. (The first image Qt decodes makes it look
// through every image-format plug-in it can find, which cost more than the
// window icon itself.)
#pragma once

#include <cstdint>

#include <QImage>

namespace window {

struct EmbeddedImage {
    int width;
    int height;
    QImage::Format format;        // Format_ARGB32 or Format_ARGB32_Premultiplied
    const std::uint32_t* pixels;  // width × height values 0xAARRGGBB, row by row
};

// The window icon, assets/zorvandik-16.png and assets/zorvandik-32.png.
extern const EmbeddedImage kWindowIcon16;
extern const EmbeddedImage kWindowIcon32;
// The window's picture, assets/form1-picture.svg, as renderPicture() draws it
// at Image1's size.
extern const EmbeddedImage kPicture;

// The pixels as an image, without a copy; they live as long as the program.
inline QImage toQImage(const EmbeddedImage& image) {
    return QImage(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
                  qsizetype(image.width) * qsizetype(sizeof(std::uint32_t)), image.format);
}

}  // namespace window
