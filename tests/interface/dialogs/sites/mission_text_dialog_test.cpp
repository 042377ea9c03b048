// The mission text dialog: paging across several display texts, pictures, the player's tokens,
// the site version that takes its texts off the queue, scrolling.

#include "campaign/character/character.h"
#include "campaign/events/event_types.h"
#include "interface/dialogs/sites/mission_text_dialog.h"
#include "sites_world.h"

using namespace sites_test;

namespace {

// One page of a display text: its bitmap file name and its paragraphs, in file order.
struct Page {
    std::string bitmap;
    std::vector<std::string> paragraphs;
};
struct Text {
    std::string name;
    std::vector<Page> pages;
};

// Builds a display-texts file. A heading and two "--" lines come inside *BEGIN*, then each text
// gives its name and page count. Each page gives its bitmap, paragraph count and paragraphs, keyed
// by 1-based page and paragraph numbers. A blank line ends each text, and *END* closes the file.
std::string Texts_File(const std::vector<Text>& texts) {
    std::string s = "Display texts\n*BEGIN*\n--\n--\n";
    for (const Text& t : texts) {
        s += "Text Name := " + t.name + "\nNumber Of Pages := " + std::to_string(t.pages.size()) + "\n";
        for (size_t p = 0; p < t.pages.size(); ++p) {
            const std::string key = "Page " + std::to_string(p + 1);
            s += key + " Bitmap Filename := " + t.pages[p].bitmap + "\n" + key +
                 " Number Of Paragraphs := " + std::to_string(t.pages[p].paragraphs.size()) + "\n";
            for (size_t q = 0; q < t.pages[p].paragraphs.size(); ++q)
                s += key + " Paragraph " + std::to_string(q + 1) + " Text := " + t.pages[p].paragraphs[q] + "\n";
        }
        s += "\n";
    }
    return s + "*END*\n";
}

// A text of N pages whose page P says "<name> P".
Text Paged(const std::string& name, int pages) {
    Text t{name, {}};
    // Every page's bitmap is "none", which the picture test shows is never displayed.
    for (int p = 1; p <= pages; ++p) t.pages.push_back({"none", {name + " " + std::to_string(p)}});
    return t;
}

// The plain version: a heading and one text name given directly, with no queue involved.
std::unique_ptr<TDC_Dlg_Mission_Text> Open_Text(const std::string& heading, const std::string& name) {
    auto d = std::make_unique<TDC_Dlg_Mission_Text>(nullptr, nullptr);
    d->Setup(heading, name);
    d->Set_Position("Dlg Mission Text", 162, 87, true);
    d->Set_Visible(true);
    return d;
}

// The site version: Setup_Planet takes the texts queued for centre "Club" and uses the section
// name "Club Bar" as its heading.
std::unique_ptr<TDC_Dlg_Mission_Text> Open_Bar(Object_ID planet) {
    auto d = std::make_unique<TDC_Dlg_Mission_Text>(nullptr, nullptr);
    d->Setup_Planet({planet, "Club Bar", 4, "Club"});
    d->Set_Position("Dlg Planet Mission Text", 162, 87, true);
    d->Set_Visible(true);
    return d;
}

// "<page number>/<total>: <first line>", and which arrows are on.
std::string Where(const TDC_Dlg_Mission_Text& d) {
    // Arrow is not const, so the const reference is cast away only to read the arrows' enabled
    // flags.
    auto& dd = const_cast<TDC_Dlg_Mission_Text&>(d);
    // An empty page gives nothing after the colon. A disabled arrow adds no marker.
    return std::to_string(d.f_page_number) + "/" + std::to_string(d.f_total_pages) + ": " +
           (d.f_page_lines.empty() ? "" : d.f_page_lines.front()) + (dd.Arrow(1).f_enabled ? " <" : "") +
           (dd.Arrow(2).f_enabled ? " >" : "");
}

}  // namespace

TEST(Mission_Text_Dialog, Paging_Walks_Across_Two_Texts_Both_Ways) {
    Sites_World w;
    // "Unused" is in the file but never queued, so its page is not counted: Alpha's 2 plus Beta's
    // 3 give 5 in all.
    w.Write("Texts.txt", Texts_File({Paged("Alpha", 2), Paged("Unused", 1), Paged("Beta", 3)}));
    w.live.Add_Site_Text("Beta", "club", "", "");
    // Beta was queued before "alpha", and with centre "club" in lower case, yet Alpha's pages come
    // first. Both names and both centres still match.
    w.live.Add_Site_Text("alpha", "Club", "", "");
    auto d = Open_Bar(w.terra);
    EXPECT_EQ(d->f_heading, "Club Bar");
    // The back arrow is off on page 1 and the forward arrow off on page 5. Every page between has
    // both.
    const std::vector<std::string> forward{"1/5: Alpha 1 >", "2/5: Alpha 2 < >", "3/5: Beta 1 < >", "4/5: Beta 2 < >",
                                           "5/5: Beta 3 <"};
    EXPECT_EQ(Where(*d), forward[0]);
    for (size_t i = 1; i < forward.size(); ++i) {
        Click(*d, d->Arrow(2));
        EXPECT_EQ(Where(*d), forward[i]);
    }
    Click(*d, d->Arrow(2));  // off on the last page
    EXPECT_EQ(Where(*d), forward[4]);
    for (int i = 3; i >= 0; --i) {
        Click(*d, d->Arrow(1));
        EXPECT_EQ(Where(*d), forward[size_t(i)]);
    }
    // Walking back to page 1 also returns the text position to the first text, 1.
    EXPECT_EQ(d->f_text_position, 1);
}

TEST(Mission_Text_Dialog, A_Text_Without_Pages_Is_Left_Out) {
    Sites_World w;
    // The zero-page text is queued first. It is dropped, so Story is the only text and its two
    // pages are all there is.
    w.Write("Texts.txt", Texts_File({Paged("Empty", 0), Paged("Story", 2)}));
    w.live.Add_Site_Text("Empty", "Club", "", "");
    w.live.Add_Site_Text("Story", "Club", "", "");
    auto d = Open_Bar(w.terra);
    EXPECT_EQ(d->f_texts.size(), 1u);
    EXPECT_EQ(Where(*d), "1/2: Story 1 >");
    // The second click lands on the last page and changes nothing.
    Click(*d, d->Arrow(2));
    Click(*d, d->Arrow(2));
    EXPECT_EQ(Where(*d), "2/2: Story 2 <");

    // Only a text without pages: as if nothing were queued.
    w.live.Add_Site_Text("Empty", "Club", "", "");
    auto none = Open_Bar(w.terra);
    EXPECT_TRUE(none->f_texts.empty());
    // With no texts, both numbers are 0 and there is no first line.
    EXPECT_EQ(Where(*none), "0/0: ");
}

TEST(Mission_Text_Dialog, The_Site_Version_Shows_Each_Queued_Text_Once) {
    Sites_World w;
    w.Write("Texts.txt", Texts_File({Paged("Rumour", 1), Paged("Elsewhere", 1)}));
    // The third argument is the system. Only the text for this system, "Alpha", is shown. The one
    // for "Beta" stays queued.
    w.live.Add_Site_Text("Rumour", "Club", "Alpha", "Terra Prime");
    w.live.Add_Site_Text("Elsewhere", "Club", "Beta", "");
    w.Add("Bar", {{Trigger_Type::Player_Enters_Site_Center, "Club", "Alpha", "Terra Prime"}}, {w.Say("Entered")});
    {
        // This dialog is destroyed at the closing brace, before the second one opens.
        auto d = Open_Bar(w.terra);
        EXPECT_EQ(Where(*d), "1/1: Rumour 1");
        EXPECT_EQ(w.Said(), std::vector<std::string>{"Entered"});
    }
    // Rumour was taken off the queue by the first opening, so this one has nothing to show. The
    // heading still reads "Club Bar" and both arrows are off.
    auto again = Open_Bar(w.terra);
    EXPECT_EQ(Where(*again), "0/0: ");
    EXPECT_EQ(again->f_heading, "Club Bar");
    EXPECT_FALSE(again->Arrow(1).f_enabled);
    EXPECT_FALSE(again->Arrow(2).f_enabled);
    EXPECT_EQ(w.live.Site_Texts.size(), 1u);  // the other system's text waits
}

TEST(Mission_Text_Dialog, A_Page_Shows_Its_Picture_Only_When_It_Names_A_File_That_Exists) {
    Sites_World w;
    // The portrait file is written in lower case under Images/Portraits.
    w.Write("Images/Portraits/ann.bmp", "BM");
    // "Ann.BMP" finds ann.bmp, so the file lookup ignores case. "none" in either case, an empty
    // name and a file that does not exist all show no picture.
    const std::pair<const char*, bool> cases[] = {{"Ann.BMP", true}, {"NONE", false}, {"none", false},
                                                  {"missing.bmp", false}, {"", false}};
    for (const auto& [bitmap, shown] : cases) {
        // Each case rewrites Texts.txt and opens a fresh dialog with a single one-page text.
        w.Write("Texts.txt", Texts_File({{"Intro", {{bitmap, {"x"}}}}}));
        // "intro" finds the text named "Intro".
        auto d = Open_Text("Trio", "intro");
        EXPECT_EQ(!d->f_picture_file.empty(), shown) << bitmap;
    }
}

// Tokens are written as [%name%] in any case, and every occurrence is replaced: the rank appears
// twice on the first line.
TEST(Mission_Text_Dialog, The_Players_Tokens_Are_Replaced_In_Any_Case_Every_Time) {
    Sites_World w;
    w.Add_Player_Ship();
    w.captain.Name = "Ada Kell";
    w.captain.Level = 6;
    // "Wayfarer" and "Corvette" in the expected lines come from the ship that Add_Player_Ship
    // adds.
    w.Write("Texts.txt", Texts_File({{"Intro", {{"none",
                                                  {"[%rank%] [%Captain Name%], the [%RANK%] of the [%Ship Name%]",
                                                   "A [%ship class%]."}}}}}));
    auto d = Open_Text("Trio", "Intro");
    EXPECT_EQ(d->f_heading, "Trio");
    const std::string rank = w.captain.Rank_Name();
    EXPECT_EQ(d->f_page_lines, (std::vector<std::string>{rank + " Ada Kell, the " + rank + " of the Wayfarer",
                                                          "A Corvette."}));
}

TEST(Mission_Text_Dialog, Scrolling_Goes_Down_In_Steps_And_Never_Above_The_Top) {
    Sites_World w;
    w.Write("Texts.txt", Texts_File({Paged("Long", 1)}));
    auto d = Open_Text("Trio", "Long");
    // Each step down is 375, so two steps reach 750.
    d->Scroll_Down();
    d->Scroll_Down();
    EXPECT_EQ(d->f_scroll, 750);
    d->f_end_reached = true;
    // With f_end_reached set, a further step down leaves the scroll at 750.
    d->Scroll_Down();
    EXPECT_EQ(d->f_scroll, 750);
    // Three steps up from 750 give 375, then 0, then 0 again: the scroll never goes below the top.
    for (int i = 0; i < 3; ++i) d->Scroll_Up();
    EXPECT_EQ(d->f_scroll, 0);
    EXPECT_TRUE(Key(*d, 27));
    EXPECT_TRUE(d->f_kill);
}
