// The interface pictures: every one is checked against the size table before it is written, and
// its probe points and named regions are gathered into "Images/manifest.txt".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image_writer.h"

namespace gen {

// One picture of the table: its path below "Images/", its size, and the cell size of a sheet.
struct Art_Size {
  std::string path;
  int width = 0, height = 0;
  int cell_width = 0, cell_height = 0;  // 0 when the picture is not a sheet of equal cells
};

// The one table of every interface picture the generator writes (art_table.cpp).
const std::vector<Art_Size>& Interface_Art_Sizes();
// The table's entry for Path; throws when there is none.
const Art_Size& Art_Size_Of(const std::string& path);

// A point whose colour the manifest records; its 3 x 3 neighbourhood is one colour.
struct Probe {
  std::string name;
  int x = 0, y = 0;
};

// A named rectangle of a sheet.
struct Region {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

class Art_Output {
 public:
  explicit Art_Output(std::string root);  // the program folder, with a trailing '/'

  // Writes Image at Path (below "Images/") after checking it against the table; throws on a
  // picture the table does not list, a size that differs, or a probe that is not flat.
  void Write_Bmp(const std::string& path, const Image& image, const std::vector<Probe>& probes = {});
  void Write_Jpeg(const std::string& path, const Image& image, int quality);
  void Add_Region(const std::string& path, const Region& region);

  // Throws when a picture of the table was not written; then writes the manifest.
  void Finish() const;

 private:
  struct Entry {
    int width = 0, height = 0, cell_width = 0, cell_height = 0;
    std::vector<std::string> lines;  // probe and region lines
  };
  const Art_Size& Check(const std::string& path, const Image& image) const;

  std::string root_;
  std::map<std::string, Entry> written_;
};

}  // namespace gen
