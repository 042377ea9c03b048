// "Images/manifest.txt" lists the interface pictures for the pixel checks of the tests, one item a
// line, fields separated by one blank, paths below "Images/" with '/' and without blanks, sorted
// by path; lines starting with '#' are comments:
//
//   file <path> <width> <height>
//   cells <path> <cell width> <cell height> <columns> <rows>
//   probe <path> <name> <x> <y> <RRGGBB>
//   region <path> <name> <x> <y> <width> <height>
//
// A probe's colour is the picture's pixel at (x, y), top row 0, in hexadecimal red, green, blue;
// its eight neighbours have the same colour, and it is never the key colour FF00FF. A sheet of
// button faces has its columns across and the states (normal, hover, pressed, disabled) down.

#include "art_output.h"

#include <cstdio>
#include <stdexcept>

#include "catalogue.h"

namespace gen {
namespace {

std::string Folder_Of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Hex(const Image& image, int x, int y) {
  const Rgb c = image.Get(x, y);
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5));
  return text;
}

}  // namespace

Art_Output::Art_Output(std::string root) : root_(std::move(root)) {}

const Art_Size& Art_Size_Of(const std::string& path) {
  for (const Art_Size& size : Interface_Art_Sizes())
    if (size.path == path) return size;
  throw std::runtime_error(path + " is not in the size table");
}

const Art_Size& Art_Output::Check(const std::string& path, const Image& image) const {
  const Art_Size& size = Art_Size_Of(path);
  if (size.width != image.Width() || size.height != image.Height())
    throw std::runtime_error(path + " is " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                             ", the size table says " + std::to_string(size.width) + " x " + std::to_string(size.height));
  if (size.cell_width > 0 && (size.width % size.cell_width != 0 || size.height % size.cell_height != 0))
    throw std::runtime_error(path + " is not a whole number of its cells");
  if (written_.count(path)) throw std::runtime_error(path + " is written twice");
  return size;
}

void Art_Output::Write_Bmp(const std::string& path, const Image& image, const std::vector<Probe>& probes) {
  const Art_Size& size = Check(path, image);
  Entry entry{size.width, size.height, size.cell_width, size.cell_height, {}};
  const std::string key_hex = "FF00FF";
  for (const Probe& p : probes) {
    if (p.x < 1 || p.y < 1 || p.x + 1 >= image.Width() || p.y + 1 >= image.Height())
      throw std::runtime_error(path + ": probe " + p.name + " lies on or outside the edge");
    const std::string colour = Hex(image, p.x, p.y);
    if (colour == key_hex) throw std::runtime_error(path + ": probe " + p.name + " is the key colour");
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (Hex(image, p.x + dx, p.y + dy) != colour) throw std::runtime_error(path + ": probe " + p.name + " is not on a flat area");
    entry.lines.push_back("probe " + path + " " + p.name + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + colour);
  }
  Make_Folder(root_ + "Images/" + Folder_Of(path));
  gen::Write_Bmp(root_ + "Images/" + path, image);
  written_.emplace(path, std::move(entry));
}

void Art_Output::Write_Jpeg(const std::string& path, const Image& image, int quality) {
  const Art_Size& size = Check(path, image);
  Make_Folder(root_ + "Images/" + Folder_Of(path));
  gen::Write_Jpeg(root_ + "Images/" + path, image, quality);
  written_.emplace(path, Entry{size.width, size.height, 0, 0, {}});
}

void Art_Output::Add_Region(const std::string& path, const Region& r) {
  const auto found = written_.find(path);
  if (found == written_.end()) throw std::runtime_error("region " + r.name + " of " + path + " before the picture");
  Entry& e = found->second;
  if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > e.width || r.y + r.height > e.height)
    throw std::runtime_error(path + ": region " + r.name + " lies outside the picture");
  e.lines.push_back("region " + path + " " + r.name + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                    std::to_string(r.width) + " " + std::to_string(r.height));
}

void Art_Output::Finish() const {
  for (const Art_Size& size : Interface_Art_Sizes())
    if (!written_.count(size.path)) throw std::runtime_error(size.path + " of the size table was not written");
  std::string text =
      "# Kestrune interface art: file, cells, probe and region lines; the format is described in\n"
      "# tools/gen/art_output.cpp.\n";
  for (const auto& [path, e] : written_) {
    text += "file " + path + " " + std::to_string(e.width) + " " + std::to_string(e.height) + "\n";
    if (e.cell_width > 0)
      text += "cells " + path + " " + std::to_string(e.cell_width) + " " + std::to_string(e.cell_height) + " " +
              std::to_string(e.width / e.cell_width) + " " + std::to_string(e.height / e.cell_height) + "\n";
    for (const std::string& line : e.lines) text += line + "\n";
  }
  const std::string file = root_ + "Images/manifest.txt";
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + file);
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + file);
}

}  // namespace gen
