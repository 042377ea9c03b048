#pragma once
// The interface art manifest "Images/manifest.txt" of a staged program folder: the size of every
// interface picture, the cells of its sheets, probe points with their colours and named regions,
// for pixel checks. One item a line, fields split by one blank, '#' starts a comment line:
//
//   file <path> <width> <height>
//   cells <path> <cell width> <cell height> <columns> <rows>
//   probe <path> <name> <x> <y> <RRGGBB>
//   region <path> <name> <x> <y> <width> <height>
//
// Paths lie below "Images/" and use '/' ("UI/ButtonsArrow.bmp"). A probe's colour is the picture's
// pixel at (x, y), top row 0; its eight neighbours have the same colour and it is never FF00FF.
// Button sheets hold one column per picture and the states normal, hover, pressed, disabled down;
// their probes are named "face.<column>.<state>" at each cell's centre ("ticked" and "empty" are
// the tick boxes of "UI/ButtonsArrow.bmp", columns 2 and 4). Dialog backgrounds have "title" (the
// title band) and "body"; "Components/Components.bmp" has "picture.<n>" at the centre of picture
// n (from 1); "UI/ComponentBoxes.bmp" has "box.<n>" (from 0).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct Art_File {
    std::string path;
    int width = 0, height = 0;
    int cell_width = 0, cell_height = 0, columns = 0, rows = 0;  // 0 when not a sheet of cells
};

struct Art_Probe {
    std::string path, name;
    int x = 0, y = 0;
    uint32_t colour = 0;  // 0xRRGGBB
};

struct Art_Region {
    std::string path, name;
    int x = 0, y = 0, width = 0, height = 0;
};

class Art_Manifest {
public:
    std::vector<Art_File> files;
    std::vector<Art_Probe> probes;
    std::vector<Art_Region> regions;
    std::string error;  // the first line that could not be read; empty when all were

    // Reads the manifest; a missing file or a malformed line is reported in error.
    static Art_Manifest Read(const std::filesystem::path& file) {
        Art_Manifest m;
        std::ifstream in(file);
        if (!in) {
            m.error = "cannot open " + file.string();
            return m;
        }
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string kind, path, extra;
            fields >> kind >> path;
            bool ok = false;
            if (kind == "file") {
                Art_File f;
                f.path = path;
                ok = bool(fields >> f.width >> f.height) && f.width > 0 && f.height > 0;
                m.files.push_back(f);
            } else if (kind == "cells") {
                Art_File* f = m.Find_File(path);
                int w = 0, h = 0, c = 0, r = 0;
                ok = f && bool(fields >> w >> h >> c >> r) && w > 0 && h > 0;
                if (ok) f->cell_width = w, f->cell_height = h, f->columns = c, f->rows = r;
            } else if (kind == "probe") {
                Art_Probe p;
                p.path = path;
                std::string hex;
                ok = bool(fields >> p.name >> p.x >> p.y >> hex) && hex.size() == 6 &&
                     hex.find_first_not_of("0123456789ABCDEF") == std::string::npos;
                if (ok) p.colour = uint32_t(std::stoul(hex, nullptr, 16));
                m.probes.push_back(p);
            } else if (kind == "region") {
                Art_Region r;
                r.path = path;
                ok = bool(fields >> r.name >> r.x >> r.y >> r.width >> r.height);
                m.regions.push_back(r);
            }
            if (ok && (fields >> extra)) ok = false;
            if (!ok && m.error.empty()) m.error = file.string() + " line " + std::to_string(number) + ": " + line;
        }
        return m;
    }

    const Art_File* File(std::string_view path) const {
        for (const Art_File& f : files)
            if (f.path == path) return &f;
        return nullptr;
    }
    const Art_Probe* Probe(std::string_view path, std::string_view name) const {
        for (const Art_Probe& p : probes)
            if (p.path == path && p.name == name) return &p;
        return nullptr;
    }
    const Art_Region* Region(std::string_view path, std::string_view name) const {
        for (const Art_Region& r : regions)
            if (r.path == path && r.name == name) return &r;
        return nullptr;
    }

private:
    Art_File* Find_File(std::string_view path) {
        for (Art_File& f : files)
            if (f.path == path) return &f;
        return nullptr;
    }
};

}  // namespace test_support
