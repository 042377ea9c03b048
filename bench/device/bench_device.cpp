// The GL device's cost per draw under the off-screen driver at 1024 x 768: each scene drawn through
// the device beside a bare GL loop that draws the same thing with the state the device set up.
// Sprites: 2,000 alpha-tested 16-pixel pre-lit quads, one draw each, as the backdrop and effects
// draw them; the bare loops draw them one call each and all in one call. Mesh: one lit, textured
// mesh of 20,000 triangles. Every frame is finished (glFinish) so the figures include the drawing.
// Each iteration draws a frame of every variant in turn, so the machine's drift touches them alike:
// the counters are milliseconds per frame of each and the device's ratio to each bare loop. Before
// timing, a frame of each variant is read back and must match the device's pixel for pixel.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "headless_main.h"
#include "platform/video/d3d_view_math.h"
#include "platform/video/gl_d3d_device.h"
#include "platform/video/gl_video_system.h"
#include "platform/video/memory_surface.h"

using namespace platform::video;

namespace {

// Sprite positions are drawn from Width - 16 and Height - 16, so every 16-pixel quad lies fully on
// the 1024 x 768 target.
constexpr uint32_t Width = 1024, Height = 768;
constexpr int Sprite_Count = 2000;
constexpr float Sprite_Size = 16;
// The grid has 101 x 101 = 10,201 vertices, which keeps every index within the uint16_t indices
// the mesh draws with.
constexpr int Mesh_Steps = 100;  // 100 x 100 quads: 20,000 triangles

// Owns the GL video system and its device. device stays nullptr when any set-up step fails, and
// Run_Side_By_Side skips the benchmark in that case.
class Display {
public:
    // The chain stops at the first failing step: the driver must have 3D, and the depth buffer is
    // created and then attached before the device is made. The viewport covers the whole target
    // with depth from 0 to 1.
    Display() {
        if (!video.Open_Driver(0) || !video.Has_3D() || video.Set_Cooperative_Level(false) != D3D_OK ||
            video.Create_Primary(Width, Height) != D3D_OK || video.Create_Render_Target(Width, Height) != D3D_OK ||
            video.Create_Depth_Buffer({24, 8}) != D3D_OK || video.Attach_Depth_Buffer() != D3D_OK ||
            video.Create_Device(0) != D3D_OK)
            return;
        // Kept as the GL device so that Done can call Restore_GL_State after a bare loop has
        // changed GL state behind its back.
        device = static_cast<TGL_D3D_Device*>(video.Device());
        device->SetViewport({0, 0, Width, Height, 0, 1});
    }
    // Width and height are read but dropped; Same_Pixels compares only the pixel vectors.
    std::vector<uint32_t> Capture() {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        video.Read_Back_Buffer(pixels, w, h);
        return pixels;
    }
    // Each frame of every variant starts from this clear, so the device's and the bare loops'
    // pictures start from the same background.
    void Clear() { video.Clear({0, 0, int32_t(Width), int32_t(Height)}, 0x000020, true); }

    TGL_Video_System video{"Kestrune bench"};
    TGL_D3D_Device* device = nullptr;
};

// A function-local static, made on first use and shared by both benchmarks.
Display& The_Display() {
    static Display display;
    return display;
}

// Enables exactly the named client arrays for a bare loop; Done() hands the GL state back.
void Bare_Arrays(bool normals, bool colours) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Disabling the unnamed arrays matters: an array left enabled by the other scene would be read
    // by the next draw.
    normals ? glEnableClientState(GL_NORMAL_ARRAY) : glDisableClientState(GL_NORMAL_ARRAY);
    colours ? glEnableClientState(GL_COLOR_ARRAY) : glDisableClientState(GL_COLOR_ARRAY);
}
// Disables all four client arrays, then has the device restore the GL state, so its next frame
// finds what it expects.
void Done(Display& d) {
    for (GLenum a : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY}) glDisableClientState(a);
    d.device->Restore_GL_State();
}

// ---- sprites

struct Sprites {
    // A fixed seed and a linear congruential step give the same layout every run. next keeps bits
    // above the lowest 8 and reduces them to [0, range). z lands in 0.1 to 0.89, and each colour
    // is opaque with random RGB.
    Sprites() : texture_surface(16, 16, true) {
        uint32_t seed = 12345;
        auto next = [&seed](uint32_t range) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % range;
        };
        for (int i = 0; i < Sprite_Count; ++i) {
            const float x = float(next(Width - 16)), y = float(next(Height - 16)), z = 0.1f + float(next(80)) / 100;
            const uint32_t colour = 0xFF000000u | next(0x1000000);
            // Each row is x offset, y offset, u, v, in fan order around the quad.
            const float corners[4][4] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}};
            for (const auto& c : corners) {
                TD3DLVertex v;
                v.x = x + c[0] * Sprite_Size, v.y = y + c[1] * Sprite_Size, v.z = z;
                v.color = colour;
                v.tu = c[2], v.tv = c[3];
                vertices.push_back(v);
            }
            // Two triangles per quad, (0,1,2) and (0,2,3), split as the fan is, so the batched
            // draw covers the same pixels. The last index is 4 * 1999 + 3 = 7,999.
            const auto b = uint16_t(4 * i);
            for (uint16_t k : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(b + k));
        }
        // A disc of opaque texels in a transparent square. Texel (7,7) gives 0.25 + 0.25 = 0.5 <
        // 56 and is opaque, while (0,0) gives 112.5 and is cut away by the alpha test.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const float dx = float(x) - 7.5f, dy = float(y) - 7.5f;
                texture_surface.Pixels()[y * 16 + x] = dx * dx + dy * dy < 56 ? 0xFFFFFFFFu : 0x00FFFFFFu;
            }
        texture_surface.Changed();
    }

    // The frame's states through the device: pixel coordinates, no lighting, alpha test, depth test.
    void Set_Up(Display& d) {
        TD3DDevice& device = *d.device;
        TD3DMatrix projection = Identity_D3D_Matrix();
        // Maps pixels to clip space with y flipped, using row 3 as the translation. x = 0 goes to
        // -1 and x = 1024 goes to 2 - 1 = 1; y = 0 goes to 1 and y = 768 goes to -1.
        projection.m[0][0] = 2.0f / Width, projection.m[1][1] = -2.0f / Height;
        projection.m[3][0] = -1, projection.m[3][1] = 1;
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, Identity_D3D_Matrix());
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, Identity_D3D_Matrix());
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 0);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_CULLMODE, uint32_t(TD3DCull::D3DCULL_NONE));
        // With z writes off, drawn sprites leave the depth buffer unchanged, so earlier sprites do
        // not hide later ones by depth.
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ZWRITEENABLE, 0);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, 1);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHAREF, 128);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHAFUNC, uint32_t(TD3DCmpFunc::D3DCMP_GREATEREQUAL));
        // The texture is uploaded through the display's uploader, which is why the scenes must be
        // destroyed before the display.
        device.SetTexture(0, texture_surface.Texture(*d.video.Uploader()));
    }

    // One DrawPrimitive per sprite over its own 4-vertex subspan: 2,000 calls per frame. glFinish
    // waits for the drawing, so it falls inside the timed span.
    void Device_Frame(Display& d) {
        d.Clear();
        d.device->BeginScene();
        const std::span<const TD3DLVertex> all(vertices);
        for (int i = 0; i < Sprite_Count; ++i)
            d.device->DrawPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLEFAN, all.subspan(size_t(4 * i), 4));
        d.device->EndScene();
        glFinish();
    }

    // A stride of 32 bytes steps from one vertex to the next in the vertex vector. The bare loops
    // rely on the states Set_Up left through the device.
    void Bare_Pointers() {
        glVertexPointer(3, GL_FLOAT, 32, &vertices[0].x);
        glTexCoordPointer(2, GL_FLOAT, 32, &vertices[0].tu);
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, 32, &vertices[0].color);  // D3D's colour bytes as they are
    }
    // Mirrors the device's calls, one glDrawArrays per sprite.
    void Bare_Frame(Display& d) {
        d.Clear();
        for (int i = 0; i < Sprite_Count; ++i) glDrawArrays(GL_TRIANGLE_FAN, 4 * i, 4);
        glFinish();
    }
    // Draws all 12,000 indices, six per sprite, in a single call.
    void Batched_Frame(Display& d) {
        d.Clear();
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, indices.data());
        glFinish();
    }

    TMemory_Surface texture_surface;
    std::vector<TD3DLVertex> vertices;
    std::vector<uint16_t> indices;
};

// ---- mesh

struct Mesh {
    // A sphere of radius 1.2 whose normals are the unit positions. i runs pole to pole and j once
    // around, so j = 0 and j = 100 repeat the seam. The texture wraps 4 times around and twice
    // pole to pole.
    Mesh() : texture_surface(64, 64) {
        for (int i = 0; i <= Mesh_Steps; ++i)
            for (int j = 0; j <= Mesh_Steps; ++j) {
                const float theta = float(M_PI) * float(i) / Mesh_Steps, phi = 2 * float(M_PI) * float(j) / Mesh_Steps;
                TD3DVertex v;
                v.nx = std::sin(theta) * std::cos(phi), v.ny = std::cos(theta), v.nz = std::sin(theta) * std::sin(phi);
                v.x = 1.2f * v.nx, v.y = 1.2f * v.ny, v.z = 1.2f * v.nz;
                v.tu = float(j) / Mesh_Steps * 4, v.tv = float(i) / Mesh_Steps * 2;
                vertices.push_back(v);
            }
        for (int i = 0; i < Mesh_Steps; ++i)
            for (int j = 0; j < Mesh_Steps; ++j) {
                // a is vertex (i,j) and b the one in the next row. The highest index is 99 * 101 +
                // 99 + 101 + 1 = 10,200.
                const auto a = uint16_t(i * (Mesh_Steps + 1) + j), b = uint16_t(a + Mesh_Steps + 1);
                for (uint16_t k : {a, uint16_t(a + 1), b, uint16_t(a + 1), uint16_t(b + 1), b}) indices.push_back(k);
            }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) texture_surface.Pixels()[y * 64 + x] = ((x / 8 + y / 8) % 2) ? 0xC08040 : 0x4080C0;
        texture_surface.Changed();
    }

    // The camera sits at z = -3 looking at the origin, with a 60 degree field and aspect 0.75 =
    // 768 / 1024. Alpha test is switched off and z writes on again, since the sprite scene may
    // have left them the other way on the same device.
    void Set_Up(Display& d) {
        TD3DDevice& device = *d.device;
        TD3DMatrix view, projection;
        Set_View_Matrix(view, {0, 0, -3}, {0, 0, 0}, {0, 1, 0});
        Set_Projection_Matrix(projection, float(M_PI / 3), 0.75f, 1.0f, 100.0f);
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION, projection);
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_VIEW, view);
        device.SetTransform(TD3DTransformState::D3DTRANSFORMSTATE_WORLD, Identity_D3D_Matrix());
        TD3DLight7 light;
        light.type = TD3DLightType::D3DLIGHT_DIRECTIONAL;
        light.diffuse = {1, 1, 1, 1};
        light.direction = {0.5f, -0.5f, 1};
        device.SetLight(0, light);
        device.LightEnable(0, true);
        TD3DMaterial7 material;
        Init_Material(material, 1, 1, 1, 1);
        device.SetMaterial(material);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING, 1);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT, 0x00202020);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE, 0);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_ZWRITEENABLE, 1);
        device.SetRenderState(TD3DRenderStateType::D3DRENDERSTATE_CULLMODE, uint32_t(TD3DCull::D3DCULL_CCW));
        device.SetTexture(0, texture_surface.Texture(*d.video.Uploader()));
    }

    // One indexed draw through the device for the whole mesh.
    void Device_Frame(Display& d) {
        d.Clear();
        d.device->BeginScene();
        d.device->DrawIndexedPrimitive(TD3DPrimitiveType::D3DPT_TRIANGLELIST, vertices, indices);
        d.device->EndScene();
        glFinish();
    }

    // No colour pointer is set because the mesh benchmark disables the colour array.
    void Bare_Pointers() {
        glVertexPointer(3, GL_FLOAT, 32, &vertices[0].x);
        glNormalPointer(GL_FLOAT, 32, &vertices[0].nx);
        glTexCoordPointer(2, GL_FLOAT, 32, &vertices[0].tu);
    }
    void Bare_Frame(Display& d) {
        d.Clear();
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, indices.data());
        glFinish();
    }

    TMemory_Surface texture_surface;
    std::vector<TD3DVertex> vertices;
    std::vector<uint16_t> indices;
};

// Each made after the display, so that it goes first at exit and its textures go while the
// display that uploaded them is still there.
Sprites& The_Sprites() {
    // Calling this first ensures the display is constructed before this static, so it is destroyed
    // after it.
    The_Display();
    static Sprites sprites;
    return sprites;
}
Mesh& The_Mesh() {
    The_Display();
    static Mesh mesh;
    return mesh;
}

// The device's frame and the bare frame give the same pixels.
template <typename Scene>
bool Same_Pixels(Display& d, Scene& scene, void (Scene::*bare)(Display&), bool normals, bool colours) {
    // The device frame is drawn and captured first. The bare frame then draws over the same
    // target, and Done restores the device's state before the comparison result is returned.
    scene.Set_Up(d);
    scene.Device_Frame(d);
    const std::vector<uint32_t> expected = d.Capture();
    Bare_Arrays(normals, colours);
    scene.Bare_Pointers();
    (scene.*bare)(d);
    const std::vector<uint32_t> got = d.Capture();
    Done(d);
    return got == expected;
}

// Wall time on the steady clock. Every frame ends in glFinish, so the GPU's work is included.
double Seconds_Of(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One bare loop beside the device: its frame, and the client arrays it draws from.
template <typename Scene>
struct Bare_Loop {
    // Names the counters "<name>_ms" and "x_<name>".
    const char* name;
    void (Scene::*frame)(Display&);
};

template <typename Scene>
void Run_Side_By_Side(benchmark::State& state, Scene& scene, std::initializer_list<Bare_Loop<Scene>> loops,
                      bool normals, bool colours) {
    Display& d = The_Display();
    // Returns before any timed iteration: with no device, or when any bare loop's pixels differ
    // from the device's.
    if (d.device == nullptr) return state.SkipWithError("no GL display");
    for (const auto& loop : loops)
        if (!Same_Pixels(d, scene, loop.frame, normals, colours))
            return state.SkipWithError((std::string(loop.name) + ": the pixels differ").c_str());
    // The pixel checks end in Done, so the scene's states are set once more before the timed
    // frames.
    scene.Set_Up(d);
    double device = 0;
    std::vector<double> bare(loops.size(), 0.0);
    // Each iteration draws one device frame and then every bare loop in turn, so drift affects
    // them alike. A device time of 6 ms beside a bare time of 3 ms gives x_ = 2.0.
    for (auto _ : state) {
        device += Seconds_Of([&] { scene.Device_Frame(d); });
        size_t i = 0;
        for (const auto& loop : loops) {
            Bare_Arrays(normals, colours);
            scene.Bare_Pointers();
            bare[i++] += Seconds_Of([&] { (scene.*loop.frame)(d); });
            Done(d);
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["device_ms"] = device * 1e3 / frames;
    size_t i = 0;
    for (const auto& loop : loops) {
        state.counters[std::string(loop.name) + "_ms"] = bare[i] * 1e3 / frames;
        state.counters["x_" + std::string(loop.name)] = device / bare[i];
        ++i;
    }
}

// Sprites carry colours but no normals.
void BM_Sprites(benchmark::State& state) {
    Run_Side_By_Side(state, The_Sprites(),
                     {{"per_sprite", &Sprites::Bare_Frame}, {"batched", &Sprites::Batched_Frame}}, false, true);
}
// The mesh carries normals but no colours.
void BM_Mesh(benchmark::State& state) { Run_Side_By_Side(state, The_Mesh(), {{"bare", &Mesh::Bare_Frame}}, true, false); }

BENCHMARK(BM_Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mesh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::Headless_Main(argc, argv); }
