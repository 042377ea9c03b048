/*
 * Loads, saves and ranks the ten-entry high score table. Load reads a version string and ten
 * entries of fixed layout into a local array, and replaces the table only after all ten are read.
 * Save writes the current version string and then the entries in the same field order. Exceptions
 * on either side are caught, reported with the path, and turned into false.
 */
#include "campaign/high_scores/high_scores.h"

#include <exception>

#include "campaign/saves/save_files.h"
#include "campaign/saves/save_messages.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "platform/sys/paths.h"

bool THigh_Scores_List::Load(const std::string& path) {
    // A missing file is first created from the current table; if that save fails, Load gives up
    // without reading.
    if (!platform::File_Exists(path) && !Save(path)) return false;
    try {
        TSave_Reader reader = Open_Save_File(path);
        Save_File_Version = Io_Read_String(reader);
        std::array<THigh_Score, Entry_Count> read{};
        for (THigh_Score& e : read) {
            e.Ship_Name = Io_Read_String(reader);
            e.Captain = Io_Read_String(reader);
            e.Ship_Class = Io_Read_String(reader);
            e.Level = Io_Read_Word(reader);
            e.Experience = static_cast<int32_t>(Io_Read_DWord(reader));
            e.Rank_Text = Io_Read_String(reader);
        }
        entries_ = std::move(read);
        return true;
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load high scores", path, e);
        return false;
    }
}

bool THigh_Scores_List::Save(const std::string& path) const {
    try {
        Write_Save_File(path, [&](TSave_Writer& writer) {
            Io_Write_String(writer, Save_Version_Current);
            for (const THigh_Score& e : entries_) {
                Io_Write_String(writer, e.Ship_Name);
                Io_Write_String(writer, e.Captain);
                Io_Write_String(writer, e.Ship_Class);
                Io_Write_Word(writer, e.Level);
                Io_Write_DWord(writer, e.Experience);
                Io_Write_String(writer, e.Rank_Text);
            }
        });
        return true;
    } catch (const std::exception& e) {
        Report_File_Error("Unable to save high scores", path, e);
        return false;
    }
}

bool THigh_Scores_List::Add(const std::string& ship_name, const std::string& captain, const std::string& ship_class,
                            uint16_t level, int32_t experience, const std::string& rank_text) {
    size_t place = 0;
    // Advances past every entry that is not beaten. For example, with entries at levels 5, 5 and
    // 3, each level-5 entry with 100 experience, a new score of level 5 with 100 experience stops
    // at index 2, ahead of the level 3.
    while (place < entries_.size() && !(entries_[place].Level < level ||
                                        (entries_[place].Level == level && entries_[place].Experience < experience)))
        ++place;
    if (place == entries_.size()) return false;
    // Shifts entries toward the end from the back, dropping the last one, to free the slot at
    // Place.
    for (size_t i = entries_.size() - 1; i > place; --i) entries_[i] = std::move(entries_[i - 1]);
    entries_[place] = {ship_name, captain, ship_class, level, experience, rank_text};
    return true;
}

const THigh_Score* THigh_Scores_List::Get(int32_t index) const {
    if (index < 1 || index > Entry_Count) return nullptr;
    return &entries_[static_cast<size_t>(index - 1)];
}
