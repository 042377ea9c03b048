/*
 * Fills Display_Text_Classes from a data file. Each record gets a fresh definition at its own
 * slot, then its name, page count and, for each page, a picture file and numbered paragraph texts.
 * Load_Display_Text_Classes empties the table first, so a load replaces everything loaded before,
 * and it returns the verdict of Report_Data_File_Errors. Page() turns a 1-based page number into
 * an index into Pages.
 */
#include "gamedata/display_text_class.h"

#include <memory>

#include "gamedata/content_loader.h"

TContent_Table<TDisplay_Text_Class> Display_Text_Classes;

namespace {

class TDisplay_Text_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t record_no) override {
        // The definition is stored before any field is read, so a record with missing or faulty
        // fields still fills slot record_no.
        TDisplay_Text_Class& t = Display_Text_Classes.Store_At(record_no, std::make_unique<TDisplay_Text_Class>());
        if (Read_Str("Text Name", t.Text_Name)) Set_Record_Name(t.Text_Name);
        // The stated count is cut down to the record's field count. For example, 60000 pages in a
        // 40-field record become 40, which keeps the resize below small. When the key is absent
        // the count stays 0 and the record has no pages.
        if (Read_Word("Number Of Pages", t.Page_Count)) t.Page_Count = static_cast<uint16_t>(Bounded(t.Page_Count));
        t.Pages.resize(t.Page_Count);
        // One paragraph allowance is shared by all pages. Once it is spent, later pages read no
        // paragraphs even though their Paragraph_Count keeps the stated number.
        int32_t budget = Field_Names().Count();  // paragraphs of all pages together
        for (int32_t i = 1; i <= t.Page_Count; ++i) {
            TDisplay_Text_Page_Class& page = t.Pages[static_cast<size_t>(i - 1)];
            const std::string p = Numbered_Key("Page ", i, "");
            Read_File_Name(p + " Bitmap Filename", page.Bitmap_File_Name);
            Read_Word(p + " Number Of Paragraphs", page.Paragraph_Count);
            for (int32_t j = 1; j <= page.Paragraph_Count && budget > 0; ++j, --budget) {
                std::string text;
                // Only texts that are present are appended. A missing paragraph leaves Paragraphs
                // shorter than Paragraph_Count and moves the texts after it down one place.
                if (Read_Str(Numbered_Key(p + " Paragraph ", j, " Text"), text)) page.Paragraphs.push_back(std::move(text));
            }
        }
    }
};

}  // namespace

const TDisplay_Text_Page_Class* TDisplay_Text_Class::Page(int32_t n) const {
    // The bound is Pages.size(), which the loader makes equal to Page_Count. Page 1 is Pages[0]
    // and page 0 gives nullptr.
    if (n < 1 || n > static_cast<int32_t>(Pages.size())) return nullptr;
    return &Pages[static_cast<size_t>(n - 1)];
}

bool Load_Display_Text_Classes(const std::string& file_name) {
    Free_Display_Text_Classes();
    TDisplay_Text_Class_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Display Text Data File Errors: ");
}

void Free_Display_Text_Classes() { Display_Text_Classes.Clear(); }
