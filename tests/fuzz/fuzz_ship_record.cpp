// The component table and a ship read back from arbitrary bytes: a bad record fails with an
// error, nothing crashes, hangs or allocates without bound, and what loads can be recalculated
// and saved again.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TShip_Component_List table;
    Scoped_Singleton<TShip_Component_List> guard(Ship_Component_List, &table);
    Save_File_Version = size > 0 && (data[0] & 1) ? "1.02" : std::string(Save_Version_Current);
    try {
        TSave_Reader reader = TSave_Reader::From_Bytes(std::string(reinterpret_cast<const char*>(data), size));
        Cipher_Begin_Read(reader);
        table.Read(reader);
        TShip ship;
        ship.Load_From_Stream(reader);
        ship.Recalculate_Statistics();
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 1);
        table.Write(writer);
        ship.Save_To_Stream(writer);
    } catch (const std::exception&) {
    }
    return 0;
}
