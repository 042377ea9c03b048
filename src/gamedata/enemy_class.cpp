/*
 * Holds the enemy class list and how the game reaches it. TEnemy_Class_List owns its classes in ID
 * slots, which the data-file loader fills through Add and Add_At, and can draw a class by name at
 * random. Ensure_Enemy_Classes creates a list only when the global Enemy_Class_List is empty, and
 * records the last cleanly loaded file in Enemy_Class_File_Name. Free_Enemy_Classes releases only
 * a list it created. A list set from elsewhere is reused by Ensure_Enemy_Classes but not freed.
 */
#include "gamedata/enemy_class.h"

#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/utilities.h"
#include "gamedata/enemy_class_loader.h"
#include "gamedata/ship_class.h"
#include "platform/sys/errors.h"
#include "platform/sys/text.h"

std::string Enemy_Class_File_Name;

namespace {

// The list Ensure_Enemy_Classes created, when it did.
std::unique_ptr<TEnemy_Class_List> owned_enemy_classes;

}  // namespace

size_t Difficulty_Slot(int32_t difficulty) {
    if (difficulty < 1 || difficulty > 4) throw platform::ERange_Error();
    return static_cast<size_t>(difficulty - 1);
}

void TEnemy_Choice_List::Add(const std::string& comp_class, uint16_t chance, uint16_t per_difficulty,
                             uint16_t per_level) {
    Classes.push_back(comp_class);
    Chances.Add(chance);
    Inc_Per_Difficulty.Add(per_difficulty);
    Inc_Per_Level.Add(per_level);
}

// Assigning a default object resets every member, File_Name and filled_below_ included, and frees
// every owned class.
void TEnemy_Class_List::Clear() { *this = TEnemy_Class_List(); }

bool TEnemy_Class_List::Load(const std::string& file_name, std::vector<std::string>* errors) {
    Clear();
    File_Name = file_name;
    TEnemy_Class_Data_File_Loader loader(file_name, *this);
    loader.Load();
    // The caller gathers the faults of a failed load; numbers mended where read are shown here.
    if (!loader.Get_Errors().empty()) {
        // Errors are handed back only when the load failed. When faults were mended and the load
        // still succeeded, they are shown even if Errors is given, because the true result gives
        // the caller no reason to look at them.
        if (errors && loader.Failed())
            *errors = loader.Get_Errors();
        else
            Display_Data_File_Errors(loader.Get_Errors(), "Enemy Class Data File Errors: ", file_name);
    }
    return !loader.Failed();
}

TEnemy_Class* TEnemy_Class_List::Get_By_ID(uint16_t id) const {
    // ID 0 is never a slot. IDs 1..Count map to slots 0..Count-1.
    if (id < 1 || id > entries_.size()) return nullptr;
    return entries_[id - 1u].get();
}

TEnemy_Class& TEnemy_Class_List::Add(const TEnemy_Class& enemy_class) {
    while (filled_below_ < entries_.size() && entries_[filled_below_]) ++filled_below_;
    if (filled_below_ < entries_.size()) return Add_At(enemy_class, static_cast<uint16_t>(filled_below_ + 1));
    return Add_At(enemy_class, 0);
}

TEnemy_Class& TEnemy_Class_List::Add_At(const TEnemy_Class& enemy_class, uint16_t id) {
    auto copy = std::make_unique<TEnemy_Class>();
    copy->Assign(enemy_class);
    if (id == 0) {
        // IDs are uint16 and ID 0 means append, so at most 65535 classes fit.
        if (entries_.size() >= 65535) throw platform::ERange_Error();
        copy->ID = static_cast<uint16_t>(entries_.size() + 1);
        entries_.push_back(std::move(copy));
        return *entries_.back();
    }
    // Only an existing slot can be overwritten, and the class it held is freed. An ID beyond the
    // end throws instead of leaving empty slots.
    if (id > entries_.size()) throw platform::ERange_Error();
    copy->ID = id;
    entries_[id - 1u] = std::move(copy);
    return *entries_[id - 1u];
}

TEnemy_Class* TEnemy_Class_List::Find_Enemy_Class(std::string_view name) const {
    int32_t matches = 0;
    for (const auto& e : entries_)
        if (e && platform::Same_Text(e->Name, name)) ++matches;
    if (matches == 0) return nullptr;
    // The first pass counts the matches and the second returns the pick-th in slot order. For
    // example, with 3 matches and pick 2, the second match is returned.
    int32_t pick = Random_Range(1, matches);
    for (const auto& e : entries_)
        if (e && platform::Same_Text(e->Name, name) && --pick == 0) return e.get();
    return nullptr;
}

bool Ensure_Enemy_Classes(const std::string& file_name) {
    if (!Enemy_Class_List) {
        owned_enemy_classes = std::make_unique<TEnemy_Class_List>();
        Enemy_Class_List = owned_enemy_classes.get();
    } else if (file_name == Enemy_Class_File_Name) {
        return true;
    }
    // The list now holds what this file gave, so a failure forgets the name it replaced.
    if (!Enemy_Class_List->Load(file_name)) {
        Enemy_Class_File_Name.clear();
        return false;
    }
    Enemy_Class_File_Name = file_name;
    return true;
}

void Free_Enemy_Classes() {
    // The global is cleared only when it points at the list created here. A list installed
    // elsewhere stays reachable.
    if (Enemy_Class_List == owned_enemy_classes.get()) Enemy_Class_List = nullptr;
    owned_enemy_classes.reset();
    Enemy_Class_File_Name.clear();
}

TClass_Starting_Player_Ship* Find_Enemy_Purchase_Ship_Class(const TEnemy_Class& enemy_class) {
    return Starting_Player_Ship_Classes.Find(enemy_class.Purchase_Ship_Class_Name);
}
