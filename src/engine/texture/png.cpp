/*
 * Turns images into PNG bytes and PNG bytes into textures. Both encodePng overloads meet in
 * encode, which lists the row pointers and hands them to writePng; libpng then calls back into
 * onWrite, which appends to the output vector. decodePng and loadPngFile meet in decode, which
 * uses libpng's simplified reading interface. Failures are logged and give an empty vector or an
 * empty texture, so callers must test for that.
 */
#include <png.h>

#include <cstdio>
#include <fstream>
#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/texture.h"

namespace lq {
namespace {

// Shared by writePng and the libpng callbacks. It lives in encode's frame, outside the calls a
// longjmp abandons, so the message survives the jump and the vector is still destroyed normally.
struct WriteState {
    std::vector<std::uint8_t>* out;
    char message[256];
};

// Must not return to libpng: it saves the text for encode's log line, then jumps to the setjmp in
// writePng.
void onError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Called by libpng with each finished piece of output. A C++ exception must not pass through
// libpng's C frames, so a failed insert becomes a libpng error instead.
void onWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        state->out->insert(state->out->end(), data, data + size);
    } catch (...) {
        stored = false;
    }
    // Outside the handler: png_error leaves through longjmp.
    if (!stored) png_error(png, "out of memory");
}

void onFlush(png_structp) {}

// Only trivially destructible locals here: libpng reports errors with longjmp.
bool writePng(const ImageView& image, bool keepAlpha, png_bytepp rows, WriteState* state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Errors from the calls below come back here with a nonzero value. png and info were set
    // before this line and stay unchanged until the end, so both are still valid to destroy.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, state, onWrite, onFlush);
    // Fast compression over small files: the lowest deflate level with one fixed row filter.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    const bool fourBytes = image.layout == PixelLayout::RGBA8;
    const int colorType = fourBytes && keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, image.width, image.height, 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Makes libpng skip the fourth byte of each pixel while writing RGB. It has to follow
    // png_write_info, which sets up the row format from the header.
    if (fourBytes && !keepAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<std::uint8_t> encode(const ImageView& image, bool keepAlpha) {
    if (!image.pixels || image.width <= 0 || image.height <= 0) {
        log::warning("png: nothing to encode (empty image)");
        return {};
    }
    // Rows are taken as tightly packed: an RGB image 5 pixels wide has 15 bytes a row, with no
    // padding.
    const std::size_t rowBytes =
        static_cast<std::size_t>(image.width) * (image.layout == PixelLayout::RGBA8 ? 4 : 3);
    std::vector<png_bytep> rows(image.height);
    for (int r = 0; r < image.height; ++r) {
        // PNG stores the top row first, so a bottom-first image is listed backwards: with height
        // 3, r = 0 takes row 2.
        const int source = image.bottomRowFirst ? image.height - 1 - r : r;
        rows[r] = const_cast<png_bytep>(image.pixels + rowBytes * source);  // libpng only reads
    }
    std::vector<std::uint8_t> out;
    // A first guess at a quarter of the raw size; the vector still grows if the output is larger.
    out.reserve(rowBytes * image.height / 4);
    WriteState state{&out, "unknown error"};
    if (!writePng(image, keepAlpha, rows.data(), &state)) {
        log::error(std::string("png: encode failed: ") + state.message);
        return {};
    }
    return out;
}

Texture2D decode(std::span<const std::uint8_t> bytes, const std::string& source) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        log::warning("png: cannot decode " + source + ": " +
                     (bytes.empty() ? std::string("no bytes") : std::string(image.message)) +
                     "; using an empty texture");
        png_image_free(&image);
        return {};
    }
    // Checked while just the header has been read, before memory for the pixels is allocated.
    if (image.width > Texture2D::kMaxSize || image.height > Texture2D::kMaxSize) {
        log::warning("png: " + source + " is " + std::to_string(image.width) + "x" +
                     std::to_string(image.height) + ", above the largest texture; using an empty texture");
        png_image_free(&image);
        return {};
    }
    // Read before the next line replaces the file's format with the one wanted from libpng. Pixels
    // arrive as four bytes either way; this flag decides just the texture's declared format.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // no colour data: treat as the usual sRGB
    Texture2D texture(static_cast<int>(image.width), static_cast<int>(image.height),
                      alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
    // A negative stride asks libpng for the bottom row first, the texture's own order.
    const auto stride = -static_cast<png_int_32>(image.width * 4);
    // A successful read releases libpng's state itself, so the path below needs no png_image_free.
    if (!png_image_finish_read(&image, nullptr, texture.rgba8(), stride, nullptr)) {
        log::warning("png: cannot decode " + source + ": " + image.message + "; using an empty texture");
        png_image_free(&image);
        return {};
    }
    return texture;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const ImageView& image) { return encode(image, true); }

// Texture rows are bottom first, hence the final true. An RGB24 texture is written without its
// fourth byte.
std::vector<std::uint8_t> encodePng(const Texture2D& texture) {
    const ImageView view{texture.rgba8(), texture.width(), texture.height(), PixelLayout::RGBA8, true};
    return encode(view, texture.format() == TextureFormat::RGBA32);
}

Texture2D decodePng(std::span<const std::uint8_t> bytes) { return decode(bytes, "image bytes"); }

Texture2D loadPngFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log::warning("png: cannot open " + path + "; using an empty texture");
        return {};
    }
    // One read of the whole file: a byte at a time through the stream costs a scene load.
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which becomes size 0 here; decode then warns about missing bytes.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, file.tellg())));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Drops the tail if the read came up short.
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, file.gcount())));
    return decode(bytes, path);
}

}  // namespace lq
