/*
 * Writes a campaign file item by item, from 1 to 31. Each item takes the same values an empty
 * TCampaign writes unless the caller replaces it with its own writer, which lets tests build files
 * that are malformed in exactly one place. Items a version lacks are left out, giving the layouts
 * that older versions read.
 */
#include "campaign_layout.h"

#include "foundation/save_stream.h"

namespace campaign_test {

namespace {

// Word, two strings and three reals, the same shape as the fixture's start location {1, "Tarn",
// "Tarn Prime", 100.5, 200.25, 0}.
void Write_Location(TSave_Writer& w) {
    Io_Write_Word(w, 0);
    Io_Write_String(w, "");
    Io_Write_String(w, "");
    for (int i = 0; i < 3; ++i) Io_Write_Real(w, 0.0);
}

// Each case writes an entire item with default values, so a replacement lambda has to write that
// whole item in the same shape.
void Write_Default_Item(TSave_Writer& w, int item) {
    switch (item) {
        case 1: for (int i = 0; i < 30; ++i) Io_Write_String(w, ""); break;
        case 2: for (int v : {1000, 1000, 10, 100, 100}) Io_Write_DWord(w, v); break;
        case 3: for (int i = 0; i < 3; ++i) Io_Write_Real(w, 1.0); break;
        case 4: Io_Write_String(w, ""); break;
        case 5: Write_Empty_Lists(w, 3); break;     // race names, ship-name files, allies
        case 6: Write_Empty_Lists(w, 1); break;     // race speech files
        case 7: Write_Empty_Lists(w, 1); break;     // race speech colours
        case 8: Io_Write_DWord(w, 0); break;        // speech check interval
        case 9: Write_Empty_Lists(w, 2); break;     // specific speech identifiers, files
        case 10: for (int i = 0; i < 400; ++i) Io_Write_Boolean(w, false); break;
        case 11: Write_Empty_Lists(w, 3); break;    // restricted sites
        case 12: for (int i = 0; i < 38; ++i) Io_Write_DWord(w, 0); break;
        case 13:
            for (int i = 0; i < 4; ++i) Io_Write_Boolean(w, true);
            Io_Write_Real(w, 1.0);
            Io_Write_Real(w, 1.0);
            break;
        case 14: Write_Location(w); break;          // start
        case 15: Write_Location(w); break;          // current
        case 16: Io_Write_Word(w, 0); break;        // maps
        case 17: Io_Write_String(w, ""); break;     // campaign file name
        case 18:                                    // missions and their counter
            Io_Write_Word(w, 0);
            Io_Write_DWord(w, 1000);
            break;
        case 19:                                    // events, two queues, two counters
            Io_Write_Word(w, 0);
            Write_Empty_Lists(w, 2);
            Io_Write_DWord(w, 1000);
            Io_Write_DWord(w, 1000);
            break;
        case 20: Write_Empty_Lists(w, 2); break;    // galaxy systems, legend
        case 21: Io_Write_Word(w, 0); break;        // presets
        case 22: Write_Empty_Lists(w, 8); break;    // speech table
        case 23: Write_Empty_Lists(w, 6); break;    // job map objects
        case 24: Io_Write_Word(w, 0); break;        // appearances
        case 25: Write_Empty_Lists(w, 4); break;    // site texts
        case 26: Io_Write_DWord(w, 0); Io_Write_DWord(w, 0); break;
        case 27: Io_Write_Word(w, 0); break;        // jobs in progress
        case 28: Io_Write_String(w, ""); Io_Write_String(w, ""); break;
        // Unlike the neighbouring items, the second word here is 35, not zero.
        case 29: Io_Write_Word(w, 0); Io_Write_Word(w, 35); break;
        case 30: Write_Empty_Lists(w, 5); break;    // storage
        case 31: Write_Empty_Lists(w, 5); break;    // prices
    }
}

}  // namespace

// An empty list is written as just its word count of zero.
void Write_Empty_Lists(TSave_Writer& writer, int count) {
    for (int i = 0; i < count; ++i) Io_Write_Word(writer, 0);
}

std::string Layout_File(const std::string& version, const std::map<int, Layout_Item>& replaced) {
    TSave_Writer w = TSave_Writer::In_Memory();
    Cipher_Begin_Write(w, 7);
    Io_Write_String(w, version);
    for (int item = 1; item <= 31; ++item) {
        // Versions are compared as text: "1.11" and "1.13" are both below "1.14", so item 13 is
        // skipped for them.
        if (item == 13 && version < "1.14") continue;
        // "1.11" is below "1.12", so items 30 and 31 are skipped only for 1.11.
        if (item >= 30 && version < "1.12") continue;
        // A replaced item's writer runs in place of the default, at the same position in the
        // sequence.
        if (const auto r = replaced.find(item); r != replaced.end())
            r->second(w);
        else
            Write_Default_Item(w, item);
    }
    return w.Bytes();
}

}  // namespace campaign_test
