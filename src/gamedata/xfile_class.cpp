/*
 * Reads mesh definitions from a data file into a TClass_XFile_List, writes and reads single
 * definitions to save streams, and manages the list Class_XFile_List points to. The file loader
 * builds a new TClass_XFile per record, holding each number to its kind's bounds, and appends it
 * to the list. Save and Load use one fixed field order, so a change to one must be mirrored in the
 * other. Stream values are held to the same bounds as file values. Ensure_XFile_Classes creates
 * the list if needed and loads a file into it, remembering the name only after a successful load;
 * Free_XFile_Classes deletes only a list it created.
 */
#include "gamedata/xfile_class.h"

#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"

// Empty at start and after any failed load or free.
std::string Loaded_XFile_Class_File;

namespace {

// The list Ensure_XFile_Classes created, when it did.
std::unique_ptr<TClass_XFile_List> owned_list;

// Shared by the three 1-based point accessors; n = 1 maps to element 0, and anything outside
// 1..size is rejected by Check_Index_1.
template <typename T>
const T& Point_1(const std::vector<T>& points, int32_t n) {
    platform::Check_Index_1(n, points.size());
    return points[static_cast<size_t>(n - 1)];
}

// Writes X, Y, Z in that order, the order Read_Triple reads them back.
void Write_Triple(TSave_Writer& stream, const TXFile_Triple& t) {
    Io_Write_Real(stream, t.X);
    Io_Write_Real(stream, t.Y);
    Io_Write_Real(stream, t.Z);
}

// Held to number_kinds::Coordinate, as the data file's triples are.
TXFile_Triple Read_Triple(TSave_Reader& stream) {
    // Each read value is held to Coordinate bounds, so a stream value goes through the same limits
    // as a value from the data file.
    TXFile_Triple t;
    t.X = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
    t.Y = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
    t.Z = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
    return t;
}

class TClass_XFile_Data_File_Loader : public TContent_File_Loader {
public:
    // Definitions are appended to the list held by reference, which must outlive the loader.
    TClass_XFile_Data_File_Loader(std::string file_name, TClass_XFile_List& list)
        : TContent_File_Loader(std::move(file_name)), list_(list) {}

protected:
    void Load_Record(int32_t record_no) override {
        auto d = std::make_unique<TClass_XFile>();
        // The ID is the record number narrowed to 16 bits, with Range_Checked guarding the
        // narrowing.
        d->ID = platform::Range_Checked<uint16_t>(record_no);
        Read_Str("Name", d->Name);
        Read_File_Name("XFile", d->XFile);
        Read_File_Name("Override Texture Filename", d->Override_Texture);
        Read_File_Name("Transparent Texture Filename", d->Transparent_Texture, false);
        Read_Bounded("Base Model Radius", d->Base_Model_Radius, number_kinds::Extent);
        Read_Triple_Keys("Starting Rotate ", d->Starting_Rotate);
        Read_Triple_Keys("Starting Scale ", d->Starting_Scale);
        Read_Triple_Keys("Starting Position Offset ", d->Starting_Offset);
        Read_Triple_Keys("Continual Rotation Vector ", d->Rotation_Axis);
        Read_Bounded("Continual Rotation Speed", d->Rotation_Speed, number_kinds::Spin);
        Read_D3DColor("Star Glow Color", d->Star_Glow_Colour);
        Read_D3DColor("Firing Flash Color", d->Firing_Flash_Colour);
        Read_Str("Explosion Effect", d->Explosion_Effect);
        Read_D3DColor("Explosion Center Color", d->Explosion_Centre_Colour);
        Read_Bounded("Explosion Radius", d->Explosion_Radius, number_kinds::Extent);

        uint16_t count = 0;
        Read_Word("Number Of Firing Points", count);
        // The count passes through Bounded before sizing the vector, and the loop then runs to the
        // resized size rather than the raw count.
        d->Firing_Points.resize(static_cast<size_t>(Bounded(count)));
        for (int32_t n = 1; n <= d->Firing_Point_Count(); ++n) {
            TFiring_Point& p = d->Firing_Points[static_cast<size_t>(n - 1)];
            Read_Bounded(Numbered_Key("Firing Point ", n, " X"), p.X, number_kinds::Coordinate);
            Read_Bounded(Numbered_Key("Firing Point ", n, " Y"), p.Y, number_kinds::Coordinate);
            Read_Bounded(Numbered_Key("Firing Point ", n, " Z"), p.Z, number_kinds::Coordinate);
            Read_Arc(Numbered_Key("Firing Point ", n, " Arc Start"), p.Arc_Start);
            Read_Arc(Numbered_Key("Firing Point ", n, " Arc End"), p.Arc_End);
        }

        count = 0;
        Read_Word("Number Of Engine Points", count);
        d->Engine_Points.resize(static_cast<size_t>(Bounded(count)));
        for (int32_t n = 1; n <= d->Engine_Point_Count(); ++n) {
            TEngine_Point& p = d->Engine_Points[static_cast<size_t>(n - 1)];
            Read_Bounded(Numbered_Key("Engine Point ", n, " X"), p.X, number_kinds::Coordinate);
            Read_Bounded(Numbered_Key("Engine Point ", n, " Y"), p.Y, number_kinds::Coordinate);
            Read_Bounded(Numbered_Key("Engine Point ", n, " Z"), p.Z, number_kinds::Coordinate);
            // v is shared by the three axes, but each component is assigned only when its own read
            // succeeds, so a missing Y does not copy X's value and instead leaves Y at its
            // default.
            double v = 0;
            if (Read_Bounded(Numbered_Key("Engine Point ", n, " Glow Offset X"), v, number_kinds::Coordinate))
                p.Glow_Offset.x = static_cast<float>(v);
            if (Read_Bounded(Numbered_Key("Engine Point ", n, " Glow Offset Y"), v, number_kinds::Coordinate))
                p.Glow_Offset.y = static_cast<float>(v);
            if (Read_Bounded(Numbered_Key("Engine Point ", n, " Glow Offset Z"), v, number_kinds::Coordinate))
                p.Glow_Offset.z = static_cast<float>(v);
            Read_D3DColor(Numbered_Key("Engine Point ", n, " Glow Color"), p.Glow_Colour);
            // A negative glow radius draws the glow turned half a turn.
            Read_Bounded(Numbered_Key("Engine Point ", n, " Glow Radius"), p.Glow_Radius, number_kinds::Coordinate);
        }

        count = 0;
        Read_Word("Number Of Lights", count);
        d->Lights.resize(static_cast<size_t>(Bounded(count)));
        for (int32_t n = 1; n <= d->Light_Count(); ++n) {
            TXFile_Triple& p = d->Lights[static_cast<size_t>(n - 1)];
            Read_Bounded(Numbered_Key("Light Point ", n, " X"), p.X, number_kinds::Coordinate);
            Read_Bounded(Numbered_Key("Light Point ", n, " Y"), p.Y, number_kinds::Coordinate);
            Read_Bounded(Numbered_Key("Light Point ", n, " Z"), p.Z, number_kinds::Coordinate);
        }
        // The definition joins the list only after all its points are read.
        list_.Add(std::move(d));
    }

private:
    // Keys are the prefix plus the axis letter, e.g. "Starting Scale " + "X".
    void Read_Triple_Keys(const std::string& prefix, TXFile_Triple& t) {
        Read_Bounded(prefix + "X", t.X, number_kinds::Coordinate);
        Read_Bounded(prefix + "Y", t.Y, number_kinds::Coordinate);
        Read_Bounded(prefix + "Z", t.Z, number_kinds::Coordinate);
    }
    // Degrees in the file, tenths of a degree truncated toward zero in the definition.
    void Read_Arc(const std::string& key, uint16_t& arc) {
        double degrees = 0;
        // For example, 45.67 degrees becomes 456.7 and is stored as 456.
        if (Read_Bounded(key, degrees, number_kinds::Arc_Degrees)) arc = static_cast<uint16_t>(degrees * 10.0);
    }

    TClass_XFile_List& list_;
};

}  // namespace

const TFiring_Point& TClass_XFile::Firing_Point(int32_t n) const { return Point_1(Firing_Points, n); }
const TEngine_Point& TClass_XFile::Engine_Point(int32_t n) const { return Point_1(Engine_Points, n); }
const TXFile_Triple& TClass_XFile::Light(int32_t n) const { return Point_1(Lights, n); }

// Each point set is preceded by its count, and Load relies on that count to know how many entries
// to read.
bool TClass_XFile::Save(TSave_Writer& stream) const {
    Io_Write_Word(stream, ID);
    Io_Write_String(stream, Name);
    Io_Write_String(stream, XFile);
    Io_Write_String(stream, Override_Texture);
    Io_Write_String(stream, Transparent_Texture);
    Io_Write_Real(stream, Base_Model_Radius);
    Write_Triple(stream, Starting_Rotate);
    Write_Triple(stream, Starting_Scale);
    Write_Triple(stream, Starting_Offset);
    Write_Triple(stream, Rotation_Axis);
    Io_Write_Real(stream, Rotation_Speed);
    Io_Write_D3DColor(stream, Star_Glow_Colour);
    Io_Write_D3DColor(stream, Firing_Flash_Colour);
    Io_Write_String(stream, Explosion_Effect);
    Io_Write_D3DColor(stream, Explosion_Centre_Colour);
    Io_Write_Real(stream, Explosion_Radius);
    // The count goes out as a word and Load reads it back as uint16_t, so the loop there runs that
    // many times.
    Io_Write_Word(stream, static_cast<int64_t>(Firing_Points.size()));
    for (const TFiring_Point& p : Firing_Points) {
        Write_Triple(stream, {p.X, p.Y, p.Z});
        Io_Write_Word(stream, p.Arc_Start);
        Io_Write_Word(stream, p.Arc_End);
    }
    Io_Write_Word(stream, static_cast<int64_t>(Engine_Points.size()));
    for (const TEngine_Point& p : Engine_Points) {
        Write_Triple(stream, {p.X, p.Y, p.Z});
        Io_Write_Vector(stream, p.Glow_Offset);
        Io_Write_D3DColor(stream, p.Glow_Colour);
        Io_Write_Real(stream, p.Glow_Radius);
    }
    Io_Write_Word(stream, static_cast<int64_t>(Lights.size()));
    for (const TXFile_Triple& p : Lights) Write_Triple(stream, p);
    return true;
}

bool TClass_XFile::Load(TSave_Reader& stream) {
    // Everything is read into a local copy and moved into *this only at the end, so a read that
    // stops partway leaves this definition as it was.
    TClass_XFile d;
    d.ID = Io_Read_Word(stream);
    d.Name = Io_Read_String(stream);
    d.XFile = Io_Read_String(stream);
    d.Override_Texture = Io_Read_String(stream);
    d.Transparent_Texture = Io_Read_String(stream);
    d.Base_Model_Radius = number_kinds::Extent.Hold(Io_Read_Real(stream));
    d.Starting_Rotate = Read_Triple(stream);
    d.Starting_Scale = Read_Triple(stream);
    d.Starting_Offset = Read_Triple(stream);
    d.Rotation_Axis = Read_Triple(stream);
    d.Rotation_Speed = number_kinds::Spin.Hold(Io_Read_Real(stream));
    d.Star_Glow_Colour = Io_Read_D3DColor(stream);
    d.Firing_Flash_Colour = Io_Read_D3DColor(stream);
    d.Explosion_Effect = Io_Read_String(stream);
    d.Explosion_Centre_Colour = Io_Read_D3DColor(stream);
    d.Explosion_Radius = number_kinds::Extent.Hold(Io_Read_Real(stream));
    // Points are appended as they are read, so a count beyond the stream ends in a read failure
    // before anything large is allocated.
    for (uint16_t n = Io_Read_Word(stream); n > 0; --n) {
        TFiring_Point p;
        const TXFile_Triple t = Read_Triple(stream);
        p.X = t.X, p.Y = t.Y, p.Z = t.Z;
        // Arc values are taken as read, with no bounds held.
        p.Arc_Start = Io_Read_Word(stream);
        p.Arc_End = Io_Read_Word(stream);
        d.Firing_Points.push_back(p);
    }
    for (uint16_t n = Io_Read_Word(stream); n > 0; --n) {
        TEngine_Point p;
        const TXFile_Triple t = Read_Triple(stream);
        p.X = t.X, p.Y = t.Y, p.Z = t.Z;
        const TD3DVector offset = Io_Read_Vector(stream);
        // Each float part of the offset goes through Coordinate.Hold and back to float, matching
        // the double coordinates.
        const auto held = [](float part) { return static_cast<float>(number_kinds::Coordinate.Hold(part)); };
        p.Glow_Offset = TD3DVector{held(offset.x), held(offset.y), held(offset.z)};
        p.Glow_Colour = Io_Read_D3DColor(stream);
        p.Glow_Radius = number_kinds::Coordinate.Hold(Io_Read_Real(stream));
        d.Engine_Points.push_back(p);
    }
    for (uint16_t n = Io_Read_Word(stream); n > 0; --n) d.Lights.push_back(Read_Triple(stream));
    *this = std::move(d);
    return true;
}

TClass_XFile* TClass_XFile_List::Get(int32_t index) const {
    // Out-of-range indexes give nullptr rather than an error.
    if (index < 1 || index > Count()) return nullptr;
    return items_[static_cast<size_t>(index - 1)].get();
}

TClass_XFile* TClass_XFile_List::Find_By_Name(std::string_view name) const {
    // The scan does not stop at the first match, so when two definitions share a name, the later
    // one is returned.
    TClass_XFile* found = nullptr;
    for (const auto& d : items_)
        if (d->Name == name) found = d.get();
    return found;
}

// Items live behind unique_ptr, so the returned reference stays valid when the vector grows, until
// the item is cleared.
TClass_XFile& TClass_XFile_List::Add(std::unique_ptr<TClass_XFile> definition) {
    items_.push_back(std::move(definition));
    return *items_.back();
}

bool TClass_XFile_List::Load_From_File(const std::string& file_name) {
    Clear();
    TClass_XFile_Data_File_Loader loader(file_name, *this);
    loader.Load();
    return Report_Data_File_Errors(loader, "XFile Class Data File Errors: ");
}

bool Ensure_XFile_Classes(const std::string& file_name) {
    // A newly created list always loads, skipping the name check, because it starts empty.
    if (!Class_XFile_List) {
        owned_list = std::make_unique<TClass_XFile_List>();
        Class_XFile_List = owned_list.get();
    } else if (file_name == Loaded_XFile_Class_File) {
        return true;
    }
    // The list is emptied by the load, so a failed load must not leave the old name remembered.
    Loaded_XFile_Class_File.clear();
    // On failure the list keeps whatever the failed load left in it, and no file name is
    // remembered.
    if (!Class_XFile_List->Load_From_File(file_name)) return false;
    Loaded_XFile_Class_File = file_name;
    return true;
}

void Free_XFile_Classes() {
    // The global is cleared only when it points at the list created here; a list supplied by other
    // code is left in place and not deleted.
    if (Class_XFile_List == owned_list.get()) Class_XFile_List = nullptr;
    owned_list.reset();
    Loaded_XFile_Class_File.clear();
}
