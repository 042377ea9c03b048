#pragma once
// Display texts: paged texts with a picture per page, shown by mission and story screens.

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/content_table.h"

class TDisplay_Text_Page_Class {
public:
    std::string Bitmap_File_Name;
    uint16_t Paragraph_Count = 0;
    std::vector<std::string> Paragraphs;
};

class TDisplay_Text_Class {
public:
    std::string Text_Name;
    uint16_t Page_Count = 0;
    // Pages 1..Page_Count through Page(); Pages[0] is page 1.
    std::vector<TDisplay_Text_Page_Class> Pages;

    // Page N (1..Page_Count), or nullptr outside.
    const TDisplay_Text_Page_Class* Page(int32_t n) const;
};

extern TContent_Table<TDisplay_Text_Class> Display_Text_Classes;

// Frees the table, reads the file; faults go to the error-list window under "Display Text Data
// File Errors: " + the file name and give false.
bool Load_Display_Text_Classes(const std::string& file_name);
void Free_Display_Text_Classes();
