/*
 * Holds pictures as packed 8-bit RGB bytes and writes them out as BMP, TGA or JPEG. Image
 * quantises each colour as it is set and drops any write that falls outside the picture. The three
 * writers all read the same top-row-first buffer through Pixels, each reordering channels or rows
 * as its format needs. Save and Write_Jpeg throw std::runtime_error when a file cannot be opened,
 * written or closed.
 */
#include "image_writer.h"

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include "bytes.h"

namespace gen {
namespace {

uint8_t To_Byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }


void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closes the file even after a short write, then throws if either the write or the close failed.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// The buffer is zero-filled, so a new picture is black.
Image::Image(int width, int height) : width_(width), height_(height), rgb_(size_t(width) * height * 3, 0) {}

void Image::Set(int x, int y, Rgb c) {
  // Writes outside the picture are dropped, which lets shapes run off its edges.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgb_[(size_t(y) * width_ + x) * 3];
  p[0] = To_Byte(c.r);
  p[1] = To_Byte(c.g);
  p[2] = To_Byte(c.b);
}

Rgb Image::Get(int x, int y) const {
  // Reads outside the picture return black.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = &rgb_[(size_t(y) * width_ + x) * 3];
  return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

void Image::Add(int x, int y, Rgb c) {
  // Get returns the stored byte over 255, so the sum starts from the quantised value and Set
  // clamps it. For example, 0.8 + 0.5 stores 255.
  Rgb o = Get(x, y);
  Set(x, y, {o.r + c.r, o.g + c.g, o.b + c.b});
}

void Image::Fill(Rgb c) { Fill_Rect(0, 0, width_, height_, c); }

void Image::Fill_Rect(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) Set(x, y, c);
}

// Draws a one-pixel border inside the rectangle, with the corners painted twice.
void Image::Frame_Rect(int x0, int y0, int x1, int y1, Rgb c) {
  Fill_Rect(x0, y0, x1, y0 + 1, c);
  Fill_Rect(x0, y1 - 1, x1, y1, c);
  Fill_Rect(x0, y0, x0 + 1, y1, c);
  Fill_Rect(x1 - 1, y0, x1, y1, c);
}

void Write_Bmp(const std::string& path, const Image& image) {
  const int w = image.Width(), h = image.Height();
  // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) & ~3 = 16.
  const uint32_t row = (uint32_t(w) * 3 + 3) & ~3u;
  const uint32_t data = row * uint32_t(h);
  std::vector<uint8_t> out;
  out.reserve(54 + data);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + data);
  Put32(out, 0);
  // Pixel data starts after the 14-byte file header and the 40-byte info header.
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, uint32_t(w));
  // A positive height marks bottom-up rows, hence the reversed loop below.
  Put32(out, uint32_t(h));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // uncompressed
  Put32(out, data);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  const auto& px = image.Pixels();
  for (int y = h - 1; y >= 0; --y) {  // bottom row first
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &px[(size_t(y) * w + x) * 3];
      // BMP stores each pixel as blue, green, red.
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    for (uint32_t pad = uint32_t(w) * 3; pad < row; ++pad) out.push_back(0);
  }
  Save(path, out);
}

void Write_Tga(const std::string& path, const Image& image) {
  const int w = image.Width(), h = image.Height();
  std::vector<uint8_t> out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // uncompressed true colour
  Put16(out, uint32_t(w));
  Put16(out, uint32_t(h));
  out.push_back(24);
  // Top-left origin, so the rows go out in stored order with no flip.
  out.push_back(0x20);  // top row first
  const auto& px = image.Pixels();
  for (size_t i = 0; i < px.size(); i += 3) {
    out.push_back(px[i + 2]);
    out.push_back(px[i + 1]);
    out.push_back(px[i]);
  }
  Save(path, out);
}

void Write_Jpeg(const std::string& path, const Image& image, int quality) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = JDIMENSION(image.Width());
  cinfo.image_height = JDIMENSION(image.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const auto& px = image.Pixels();
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg takes non-const rows; the row is only read.
    JSAMPROW row = const_cast<JSAMPROW>(&px[size_t(cinfo.next_scanline) * image.Width() * 3]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace gen
