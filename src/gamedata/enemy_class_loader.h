#pragma once
// The reader of the master enemies file: record 1 is the general enemy info, every later record
// one enemy class, added to the list in file order.

#include <string>

#include "gamedata/content_loader.h"

class TEnemy_Class_List;
class TEnemy_Race_Settings;
struct TEnemy_Choice_List;
struct TEnemy_Wanted_List;

class TEnemy_Class_Data_File_Loader : public TContent_File_Loader {
public:
    TEnemy_Class_Data_File_Loader(const std::string& file_name, TEnemy_Class_List& list)
        : TContent_File_Loader(file_name), list_(list) {}

protected:
    void Load_Record(int32_t record_no) override;

private:
    void Load_General_Info();
    void Load_Race(int32_t i, TEnemy_Race_Settings& race);
    void Load_Choices(const std::string& count_key, const std::string& prefix, TEnemy_Choice_List& list);
    void Load_Wanted(const std::string& count_key, const std::string& prefix, uint16_t kind, TEnemy_Race_Settings& race);
    void Load_Enemy_Class();

    TEnemy_Class_List& list_;
    // A cargo entry whose key is missing keeps the value of the one read before it in the record.
    std::string cargo_name_;
    uint16_t cargo_min_ = 0, cargo_max_ = 0;
};
