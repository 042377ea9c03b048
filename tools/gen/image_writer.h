// Writes 24-bit pictures: BMP, TGA and JPEG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1, clamped when stored
};

// A picture of 8-bit red, green, blue, top row first.
class Image {
 public:
  Image(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Set(int x, int y, Rgb c);
  void Add(int x, int y, Rgb c);  // additive, clamped
  Rgb Get(int x, int y) const;
  void Fill(Rgb c);
  void Fill_Rect(int x0, int y0, int x1, int y1, Rgb c);  // x1, y1 exclusive
  void Frame_Rect(int x0, int y0, int x1, int y1, Rgb c);
  const std::vector<uint8_t>& Pixels() const { return rgb_; }

 private:
  int width_, height_;
  std::vector<uint8_t> rgb_;
};

void Write_Bmp(const std::string& path, const Image& image);
void Write_Tga(const std::string& path, const Image& image);
void Write_Jpeg(const std::string& path, const Image& image, int quality);

}  // namespace gen
