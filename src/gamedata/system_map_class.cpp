/*
 * Loads a star system map file into a TClass_Map and gives 1-based access to its objects and
 * entrances. Record 1 holds the system-wide settings and entrances; each later record becomes one
 * placed object, whose type-specific keys depend on its trimmed, lower-cased Type. Coordinates
 * pass through Read_Scaled, which multiplies them by the campaign scale and holds the result to
 * its bounds. TClass_Map::Load clears the map before reading, so a map only ever holds one file's
 * data. Current_Class_Map starts as nullptr.
 */
#include "gamedata/system_map_class.h"

#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

TClass_Map* Current_Class_Map = nullptr;

namespace {

class TClass_Map_Data_File_Loader : public TContent_File_Loader {
public:
    // The loader writes straight into the map it holds by reference, so the map must outlive it,
    // as it does in TClass_Map::Load.
    TClass_Map_Data_File_Loader(std::string file_name, TClass_Map& map, double scale)
        : TContent_File_Loader(std::move(file_name)), Scale(scale), map_(map) {}

    double Scale;

protected:
    void Load_Record(int32_t record_no) override {
        // Record 1 is the system header and every other record is an object.
        if (record_no == 1)
            Load_System();
        else
            Load_Object(record_no);
    }

private:
    // Within its kind as read and as scaled: a save holds the scaled place to the same bounds.
    bool Read_Scaled(std::string_view key, double& target, TNumber_Bounds kind = number_kinds::Coordinate) {
        // A failed read leaves the target untouched and unscaled.
        if (!Read_Bounded(key, target, kind)) return false;
        // For example, 100 read with a scale of 2.5 becomes 250, which is then held to the kind's
        // bounds again.
        target = kind.Hold(target * Scale);
        return true;
    }

    void Load_System() {
        // Scale_Factor is set only here, so it stays as it was if record 1 is never read.
        map_.Scale_Factor = Scale;
        Read_Str("Name", map_.System_Name);
        Read_Str("System Physical Type", map_.System_Physical_Type);
        Read_Color("Star Ambient Color", map_.Star_Ambient_Color);
        Read_Color("Star Diffuse Color", map_.Star_Diffuse_Color);
        Read_Color("Star Specular Color", map_.Star_Specular_Color);
        Read_File_Name("Job System Portrait Filename", map_.Job_System_Portrait_File);
        Read_File_Name("Skybox Left Bitmap", map_.Skybox_Left);
        Read_File_Name("Skybox Right Bitmap", map_.Skybox_Right);
        Read_File_Name("Skybox Top Bitmap", map_.Skybox_Top);
        Read_File_Name("Skybox Bottom Bitmap", map_.Skybox_Bottom);
        Read_File_Name("Skybox Front Bitmap", map_.Skybox_Front);
        Read_File_Name("Skybox Back Bitmap", map_.Skybox_Back);
        uint16_t count = 0;
        // Bounding the count to 0..Max_Entrances keeps Entrance(i) inside the fixed array.
        Read_Bounded("Number of Entrances", count, {0, TClass_Map::Max_Entrances});
        for (int32_t i = 1; i <= count; ++i) {
            TClass_Map_Entrance& e = map_.Entrance(i);
            Read_Str(Numbered_Key("Entrance ", i, " Obj Name"), e.Object_Name);
            Read_Scaled(Numbered_Key("Entrance ", i, " Offset X"), e.Offset_X);
            Read_Scaled(Numbered_Key("Entrance ", i, " Offset Y"), e.Offset_Y);
            Read_Scaled(Numbered_Key("Entrance ", i, " Offset Z"), e.Offset_Z);
            // Raising the count as each entrance is filled leaves it equal to count at the end; a
            // count of 0 leaves the 0 set by Clear.
            map_.Entrance_Count = i;
        }
    }

    void Load_Object(int32_t record_no) {
        auto o = std::make_unique<TClass_Map_Object>();
        // Record 2, the first object record, gets Index 1.
        o->Index = record_no - 1;
        Read_Str("Obj Name", o->Object_Name);
        Read_Str("Displayed Name", o->Displayed_Name);
        Read_Str("Type", o->Type);
        Read_Str("Position", o->Position_Mode);
        Read_Str("Offset Name", o->Offset_Object_Name);
        Read_Scaled("Offset Radius", o->Offset_Radius);  // a ring: the sign does not matter
        Read_Scaled("Starting X", o->Starting_X);
        Read_Scaled("Starting Y", o->Starting_Y);
        Read_Scaled("Starting Z", o->Starting_Z);
        Read_Str("Other Description", o->Other_Description, false);

        // The type is matched after trimming and lowering, so "  Planet " matches "planet", while
        // the Type field keeps the text as written.
        const std::string type = platform::Lower_Case(platform::Trim(o->Type));
        if (type == "planet") {
            Read_Str("Space Object XFile Name", o->Mesh_Definition_Name);
            Read_Str("Colony Type", o->Colony_Type, false);
            Read_Str("Population", o->Population, false);
            Read_Landing(*o);
        } else if (type == "star") {
            Read_Str("Space Object XFile Name", o->Mesh_Definition_Name);
        } else if (type == "ship") {
            Read_Str("Enemy Class Name", o->Enemy_Class_Name);
            Read_Landing(*o);
            Read_Bool("Is Invunerable", o->Invulnerable, false);
        } else if (type == "warp point") {
            Read_File_Name("Warp Point Center Filename", o->Warp_Point_Centre_File);
            Read_File_Name("Cloud Filename", o->Cloud_File);
        } else if (type == "asteroid field" || type == "nebulae") {
            // Lowered only when the key was read, so an absent key leaves the field as it was.
            if (Read_Str("Stellar Object Type", o->Stellar_Object_Type, false))
                o->Stellar_Object_Type = platform::Lower_Case(o->Stellar_Object_Type);
        }
        // Objects of an unrecognised type are still added, carrying only the common fields.
        map_.Add_Object(std::move(o));
    }

    void Read_Landing(TClass_Map_Object& o) {
        Read_Str("Landing Site Name", o.Landing_Site_Name, false);
        // Landing_Distance uses Read_Bounded rather than Read_Scaled, so the map scale does not
        // touch it.
        Read_Bounded("Landing Distance", o.Landing_Distance, number_kinds::Extent, false);
        Read_File_Name("Landscape Bitmap Filename", o.Landscape_Bitmap_File, false);
    }

    TClass_Map& map_;
};

}  // namespace

TClass_Map_Object& TClass_Map::Object(int32_t n) const {
    // Check_Index_1 rejects any n outside 1..object count before the 0-based lookup.
    platform::Check_Index_1(n, objects_.size());
    return *objects_[static_cast<size_t>(n - 1)];
}

TClass_Map_Object* TClass_Map::Get_Object(int32_t n) const {
    // Out-of-range n gives nullptr here instead of an error.
    if (n < 1 || n > Object_Count()) return nullptr;
    return objects_[static_cast<size_t>(n - 1)].get();
}

TClass_Map_Entrance& TClass_Map::Entrance(int32_t n) {
    // The range checked is the whole array of Max_Entrances, not Entrance_Count, so an entrance
    // past the count returns its default or cleared value.
    platform::Check_Index_1(n, entrances_.size());
    return entrances_[static_cast<size_t>(n - 1)];
}

const TClass_Map_Entrance& TClass_Map::Entrance(int32_t n) const {
    platform::Check_Index_1(n, entrances_.size());
    return entrances_[static_cast<size_t>(n - 1)];
}

void TClass_Map::Clear() {
    System_Name.clear();
    System_Physical_Type.clear();
    Star_Ambient_Color = Star_Diffuse_Color = Star_Specular_Color = 0;
    Job_System_Portrait_File.clear();
    Skybox_Left.clear();
    Skybox_Right.clear();
    Skybox_Top.clear();
    Skybox_Bottom.clear();
    Skybox_Front.clear();
    Skybox_Back.clear();
    Entrance_Count = 0;
    // All 50 slots are reset, not just the counted ones, so entrances from an earlier map cannot
    // reappear.
    entrances_.fill(TClass_Map_Entrance{});
    objects_.clear();
}

bool TClass_Map::Load(const std::string& file_name, double scale) {
    // Clear does not reset Scale_Factor; the header record sets it from the scale given here.
    Clear();
    TClass_Map_Data_File_Loader loader(file_name, *this, scale);
    loader.Load();
    return Report_Data_File_Errors(loader, "Map Class Data File Errors: ");
}
