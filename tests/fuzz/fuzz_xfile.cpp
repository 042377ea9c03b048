// Feeds arbitrary bytes to the X mesh parser: it must return a result or an error, never crash,
// hang or read outside the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/xfile/x_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = xfile::Parse_X_File(text);
    if (result.Ok()) {
        // Every triangle index must lie inside its mesh.
        auto check = [](auto& self, const std::vector<xfile::TX_Frame>& frames) -> void {
            for (const auto& f : frames) {
                if (f.Mesh) {
                    for (const auto& t : f.Mesh->Triangles)
                        for (uint32_t i : t.Index)
                            if (i >= f.Mesh->Vertices.size()) __builtin_trap();
                    if (f.Mesh->Normals.size() != f.Mesh->Vertices.size()) __builtin_trap();
                }
                self(self, f.Children);
            }
        };
        check(check, result.File->Frames);
    }
    return 0;
}
