// Feeds arbitrary bytes as the settings store file: a damaged file must read as what it still holds,
// and it can always be written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sys/config_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The path is static and includes the process ID, so each process builds it once and reuses
    // it, and parallel fuzzing processes do not write to the same file.
    static const std::string file = "/tmp/kestrune-fuzz-config-" + std::to_string(::getpid()) + ".cfg";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    {
        platform::TConfig_Store store(file);
        // The reads run only if all three nested keys open; false asks Open_Key not to create a
        // missing key.
        if (store.Open_Key("Software", false) && store.Open_Key("Tobrecht", false) && store.Open_Key("Kestrune", false)) {
            for (const char* name : {"Play Sounds", "Sound Volume Level", "Brightness Increase", "Key 1"}) {
                // Each read may throw EConfig_Error when the value is absent or has the wrong
                // type; that is allowed, and only a crash fails.
                try {
                    (void)store.Read_String(name);
                } catch (const platform::EConfig_Error&) {
                }
                try {
                    (void)store.Read_Integer(name);
                } catch (const platform::EConfig_Error&) {
                }
                try {
                    (void)store.Read_Double(name);
                } catch (const platform::EConfig_Error&) {
                }
            }
            store.Write_Integer("Key 48", 1076);
        }
        // The inner block destroys the store before the file is removed.
        store.Flush();
    }
    std::remove(file.c_str());
    return 0;
}
