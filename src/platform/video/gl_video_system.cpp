/*
 * Runs the video system on SDL2 and OpenGL 2.1, with one window, one GL context and an off-screen
 * framebuffer whose colour texture serves as the back buffer. The 3D device and the back surface
 * draw into that framebuffer, and Flip draws its texture (or a gamma-mapped copy of it)
 * letter-boxed into the window and swaps. Texture handles carry the uploader's generation, which
 * goes up each time a context is made or released, so handles from an earlier context count as
 * stale and get uploaded again instead of bound. Setup runs Open_Driver, then the window,
 * Create_Primary, Create_Render_Target, an optional depth buffer and Create_Device, and the
 * destructor releases these in reverse.
 */
#include "platform/video/gl_video_system.h"

#include <SDL2/SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sys/text.h"
#include "platform/video/font.h"
#include "platform/video/gl_d3d_device.h"
#include "platform/video/gl_names.h"
#include "platform/video/letterbox.h"
#include "platform/video/memory_surface.h"

namespace platform::video {

namespace {

// This system's own failure codes travel in the same TD3DResult as the D3D codes, and Error_Text
// turns each of them back into a message.
constexpr TD3DResult Code_No_Window = static_cast<int32_t>(0x88760001u);
constexpr TD3DResult Code_No_Context = static_cast<int32_t>(0x88760002u);
constexpr TD3DResult Code_Framebuffer = static_cast<int32_t>(0x88760003u);
constexpr TD3DResult Code_Display_Mode = static_cast<int32_t>(0x88760004u);

}  // namespace

// The framebuffer-object entry points, held by the video system's state (a named type, since that
// state is not file-local).
struct FBO_Functions {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLGENRENDERBUFFERSPROC GenRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC BindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;

    // Looks up each entry point through SDL in the current context. It returns true only when all
    // ten are found, and Make_Context calls it after making its context current.
    bool Load() {
        auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        GenFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(get("glGenFramebuffers"));
        DeleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(get("glDeleteFramebuffers"));
        BindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(get("glBindFramebuffer"));
        FramebufferTexture2D = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(get("glFramebufferTexture2D"));
        GenRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(get("glGenRenderbuffers"));
        DeleteRenderbuffers = reinterpret_cast<PFNGLDELETERENDERBUFFERSPROC>(get("glDeleteRenderbuffers"));
        BindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(get("glBindRenderbuffer"));
        RenderbufferStorage = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(get("glRenderbufferStorage"));
        FramebufferRenderbuffer = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(get("glFramebufferRenderbuffer"));
        CheckFramebufferStatus = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(get("glCheckFramebufferStatus"));
        return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && FramebufferTexture2D && GenRenderbuffers &&
               DeleteRenderbuffers && BindRenderbuffer && RenderbufferStorage && FramebufferRenderbuffer &&
               CheckFramebufferStatus;
    }
};

namespace {

// True when the variable is set at all, whatever its value. Headless runs keep the window hidden
// and do not wait for vertical sync on swaps.
bool Headless() { return std::getenv("KESTRUNE_HEADLESS") != nullptr; }

// Any four-byte format counts as 32 bits, so a 24-bit colour format stored in four bytes per pixel
// reports 32 instead of 24.
uint32_t Mode_Bits(Uint32 format) { return SDL_BYTESPERPIXEL(format) == 4 ? 32 : SDL_BITSPERPIXEL(format); }

}  // namespace

// Turns 32-bit pixel arrays into GL textures. Make_Context and Release_Primary each raise
// Generation, so every handle stamped before that point stops being current.
class TGL_Uploader final : public TTexture_Uploader {
public:
    uint32_t generation = 1;

    // Keeps the handle's GL name when the handle is current. Otherwise it makes a new name and
    // rewrites the handle, and the stale name is not deleted because its context is gone. The
    // previous 2D binding is put back afterwards, so whatever texture was bound for drawing stays
    // bound.
    void Upload(TTexture_Handle& handle, uint32_t width, uint32_t height, const uint32_t* pixels) override {
        GLuint name = 0;
        if (handle && Is_Current(handle)) {
            name = GL_Texture_Name(handle);
        } else {
            glGenTextures(1, &name);
            handle = Make_GL_Handle(name, generation);
        }
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // GL_BGRA with 8_8_8_8_REV reads each uint32 as 0xAARRGGBB whatever the host byte order,
        // which matches the pixel words used everywhere in this file.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
        // Nearest filtering keeps texels sharp, so a blit at matching size copies pixels exactly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, GLuint(previous));
        // The product is taken in 64 bits, so even 65536 x 65536 cannot overflow the running
        // tally.
        Pixels_Uploaded += uint64_t(width) * height;
    }
    // Replaces one rectangle of an existing texture. It returns false for a stale handle or an
    // empty rectangle, and the caller must then upload the whole image. Pitch counts pixels,
    // because GL_UNPACK_ROW_LENGTH does, and Pixels must point at the rectangle's first pixel
    // since no skip is set.
    bool Upload_Region(TTexture_Handle handle, const TRect& rect, const uint32_t* pixels, uint32_t pitch) override {
        if (!Is_Current(handle) || rect.Empty()) return false;
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, GL_Texture_Name(handle));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(pitch));
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.left, rect.top, rect.Width(), rect.Height(), GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
        // Row length goes back to 0 (tightly packed rows) so that later whole-image uploads are
        // not read with this pitch.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glBindTexture(GL_TEXTURE_2D, GLuint(previous));
        Pixels_Uploaded += uint64_t(rect.Width()) * uint64_t(rect.Height());
        return true;
    }
    // Only a current handle is deleted, and only while a context is current. Stale names went with
    // their context, so they are dropped silently.
    void Release(TTexture_Handle handle) override {
        if (!Is_Current(handle) || !SDL_GL_GetCurrentContext()) return;
        const GLuint name = GL_Texture_Name(handle);
        glDeleteTextures(1, &name);
    }
    // A null handle, a handle of another generation and any handle while no context is current all
    // count as not current. Generations are compared in the eight bits a handle keeps, so they
    // wrap after 256.
    bool Is_Current(TTexture_Handle handle) const override {
        return handle && GL_Generation(handle) == (generation & 0xFF) && SDL_GL_GetCurrentContext() != nullptr;
    }
};

namespace {
// Make_Context sets this and Release_Primary clears it. Fonts take a plain function as their
// release hook, so that function reaches the uploader through this pointer.
TGL_Uploader* Glyph_Uploader = nullptr;  // the live system's, for glyph textures freed with their font
void Release_Glyph_Texture(TTexture_Handle handle) {
    // When no system has a live context, nothing is released.
    if (Glyph_Uploader) Glyph_Uploader->Release(handle);
}
}  // namespace

// The back buffer as a surface: fills are scissored clears, blits and text are textured quads.
class TGL_Back_Surface final : public TDD_Surface {
public:
    // The state outlives the surface, because Release_Render_Target resets the surface before
    // anything else.
    TGL_Back_Surface(TGL_Video_System::State& state) : state_(state) {}
    uint32_t Width() const override;
    uint32_t Height() const override;
    TD3DResult Fill_Rect(const TRect& rect, uint32_t pixel) override;
    TD3DResult Blt(const TRect& dest_rect, TMemory_Surface& source, const TRect& source_rect) override;
    void Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) override;

private:
    // Begin_2D and End_2D bracket each textured draw. Fills do not need them, because a scissored
    // clear ignores the matrices and drawing state.
    void Begin_2D();
    void End_2D();
    TGL_Video_System::State& state_;
};

// The state lives behind a unique_ptr, so it stays at one address and the back surface's reference
// to it stays valid.
struct TGL_Video_System::State {
    std::string title;
    bool video_open = false;
    // Set when the GL library loads. It says nothing yet about whether a context can be made.
    bool has_3d = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The context made to name the renderer before the window was up, and its hidden window: the
    // context is kept for the window's own (one context made, not two).
    SDL_Window* probe = nullptr;
    SDL_GLContext probe_context = nullptr;
    void Drop_Probe() {
        if (probe_context) SDL_GL_DeleteContext(probe_context);
        if (probe) SDL_DestroyWindow(probe);
        probe_context = nullptr;
        probe = nullptr;
    }
    FBO_Functions fbo;
    // A zero framebuffer means there is no render target, and most drawing and reading calls test
    // for that first.
    GLuint framebuffer = 0, color_texture = 0, depth_buffer = 0;
    bool depth_attached = false;
    uint32_t width = 0, height = 0;
    bool full_screen = false;
    std::string renderer, version;
    std::unique_ptr<TGL_D3D_Device> device;
    std::unique_ptr<TGL_Back_Surface> back;
    TGL_Uploader uploader;
    TGamma_Ramp gamma = TGamma_Ramp::Identity();
    GLuint gamma_texture = 0;
    // Reused from frame to frame by Flip, so a gamma ramp costs no allocation per frame after the
    // first.
    std::vector<uint32_t> gamma_pixels;
    bool cursor_tracked = false;  // the window's messages told where the mouse is
    int32_t cursor_x = 0, cursor_y = 0;

    // Puts the off-screen framebuffer back after window drawing left the default one bound. With
    // no render target it binds nothing.
    void Bind_Target() {
        if (framebuffer) fbo.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    // The attributes of every window and context made: a context made for one window serves another.
    static void Set_GL_Attributes() {
        // SDL applies these attributes only to windows and contexts made afterwards, so they are
        // set before each window and probe is made.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    }
    bool Make_Window(int width, int height, Uint32 flags);
    TD3DResult Make_Context();
    void Draw_To_Window(GLuint texture, bool top_first, uint32_t picture_width, uint32_t picture_height);
};

// The one window, hidden in headless runs; false when it cannot be made.
bool TGL_Video_System::State::Make_Window(int width, int height, Uint32 flags) {
    Set_GL_Attributes();
    // The OpenGL flag is always added, because the context needs a GL-capable window.
    flags |= SDL_WINDOW_OPENGL | (Headless() ? SDL_WINDOW_HIDDEN : 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    return window != nullptr;
}

// A live context is kept as it is. A new context raises the uploader's generation, which makes
// textures of any earlier context stale, and points the glyph release hook at this uploader.
TD3DResult TGL_Video_System::State::Make_Context() {
    if (!window) return Code_No_Window;
    if (context) return D3D_OK;
    // The probe's context serves the window when the two agree, else a new one is made.
    if (probe_context && SDL_GL_MakeCurrent(window, probe_context) == 0) std::swap(context, probe_context);
    // After a successful swap the probe context is null, so this frees only the probe's hidden
    // window.
    Drop_Probe();
    if (!context) context = SDL_GL_CreateContext(window);
    if (!context) return Code_No_Context;
    SDL_GL_MakeCurrent(window, context);
    // There is no back buffer without framebuffer objects, so the context is deleted and the call
    // fails.
    if (!fbo.Load()) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
        return Code_No_Context;
    }
    // Vertical sync is off in headless runs so swaps never wait for a display.
    SDL_GL_SetSwapInterval(Headless() ? 0 : 1);
    ++uploader.generation;
    Glyph_Uploader = &uploader;
    return D3D_OK;
}

// The picture letter-boxed into the whole window, then shown.
void TGL_Video_System::State::Draw_To_Window(GLuint texture, bool top_first, uint32_t picture_width,
                                             uint32_t picture_height) {
    int window_w = 0, window_h = 0;
    // The drawable size is in pixels and can exceed the window's size on high-density displays, so
    // both viewports use it.
    SDL_GL_GetDrawableSize(window, &window_w, &window_h);
    // Draws into the window's own framebuffer. Bind_Target rebinds the off-screen framebuffer
    // after the swap.
    if (framebuffer) fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Every attribute and both matrices are pushed and later popped, so the 3D device's kept
    // record of GL state still holds afterwards.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, window_w, window_h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // Clears the whole window first, which leaves the letter-box bars black.
    glClear(GL_COLOR_BUFFER_BIT);
    const TRect box = Letterbox_Rect(uint32_t(window_w), uint32_t(window_h), picture_width, picture_height);
    // GL counts window rows from the bottom.
    glViewport(box.left, window_h - box.bottom, box.Width(), box.Height());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING), glDisable(GL_DEPTH_TEST), glDisable(GL_CULL_FACE), glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // The framebuffer's own texture holds its bottom row first, so v=0 goes at the bottom.
    // Pictures uploaded top row first set Top_First and are flipped.
    const float top = top_first ? 0.0f : 1.0f, bottom = top_first ? 1.0f : 0.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(0, bottom), glVertex2f(-1, -1);
    glTexCoord2f(1, bottom), glVertex2f(1, -1);
    glTexCoord2f(1, top), glVertex2f(1, 1);
    glTexCoord2f(0, top), glVertex2f(-1, 1);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    SDL_GL_SwapWindow(window);
    Bind_Target();
}

uint32_t TGL_Back_Surface::Width() const { return state_.width; }
uint32_t TGL_Back_Surface::Height() const { return state_.height; }

// The top-down orthographic projection maps y=0 to the top row, so 2D callers use surface
// coordinates. Everything pushed here is popped by End_2D in reverse order.
void TGL_Back_Surface::Begin_2D() {
    state_.Bind_Target();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, state_.width, state_.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, GLsizei(state_.width), GLsizei(state_.height));
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DITHER);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // MODULATE multiplies each texel by the current colour. Text_Out's colour therefore tints
    // glyphs, while Blt's white leaves texels unchanged.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void TGL_Back_Surface::End_2D() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

// Fills by clearing inside a scissor box, which ignores blending, depth and texturing. Pixel is
// 0x00RRGGBB, and alpha is written as 1.
TD3DResult TGL_Back_Surface::Fill_Rect(const TRect& rect, uint32_t pixel) {
    const TRect r = Clip_Rect(rect, state_.width, state_.height);
    if (r.Empty()) return D3D_OK;
    state_.Bind_Target();
    // Pushing scissor and colour-buffer state brings back the scissor enable, colour mask and
    // clear colour afterwards.
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The scissor box is counted from the bottom. For example, a rectangle whose bottom is 100 in
    // a 768-high target starts at GL row 668.
    glScissor(r.left, GLint(state_.height) - r.bottom, r.Width(), r.Height());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(float((pixel >> 16) & 0xFF) / 255, float((pixel >> 8) & 0xFF) / 255, float(pixel & 0xFF) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
    return D3D_OK;
}

TD3DResult TGL_Back_Surface::Blt(const TRect& dest, TMemory_Surface& source, const TRect& src) {
    // The source rectangle must lie inside the source. The destination is not clipped here, and GL
    // clips it.
    if (dest.Empty() || src.Empty()) return DDERR_INVALIDRECT;
    if (src.left < 0 || src.top < 0 || src.right > int32_t(source.Width()) || src.bottom > int32_t(source.Height()))
        return DDERR_INVALIDRECT;
    source.Set_Key_In_Texture(true);
    const TTexture_Handle texture = source.Texture(state_.uploader);
    Begin_2D();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, GL_Texture_Name(texture));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With the alpha test, texels of zero alpha are not drawn for sources that have a colour key.
    if (source.Has_Color_Key()) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
    }
    // Texture coordinates are fractions of the whole source. For example, left 64 in a 256-wide
    // source gives u0 = 0.25.
    const float w = float(source.Width()), h = float(source.Height());
    const float u0 = float(src.left) / w, u1 = float(src.right) / w;
    const float v0 = float(src.top) / h, v1 = float(src.bottom) / h;
    // White leaves the texels unchanged under MODULATE.
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0), glVertex2i(dest.left, dest.top);
    glTexCoord2f(u1, v0), glVertex2i(dest.right, dest.top);
    glTexCoord2f(u1, v1), glVertex2i(dest.right, dest.bottom);
    glTexCoord2f(u0, v1), glVertex2i(dest.left, dest.bottom);
    glEnd();
    End_2D();
    return D3D_OK;
}

void TGL_Back_Surface::Text_Out(int32_t x, int32_t y, std::string_view text, TFont& font, uint32_t rgb) {
    // The hook is set on each call, so the font frees its glyph textures through whichever system
    // is live.
    font.Set_Release_Hook(Release_Glyph_Texture);
    Begin_2D();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, 1);
    std::vector<uint32_t> staging;
    int32_t pen = x;
    for (size_t i = 0; i < text.size();) {
        TGlyph* glyph = font.Glyph(platform::Next_Code_Point(text, i));
        // A character the font has no glyph for is skipped without moving the pen.
        if (!glyph) continue;
        // Empty glyphs, such as spaces, only advance the pen.
        if (glyph->width > 0 && glyph->height > 0) {
            // A glyph whose texture belongs to an earlier context, or that has none yet, is
            // uploaded again here.
            if (!state_.uploader.Is_Current(glyph->texture)) {
                glyph->texture = {};
                staging.resize(glyph->coverage.size());
                // Coverage becomes alpha over white, so coverage 0x80 becomes 0x80FFFFFF. Blending
                // then draws the colour set above at about half strength.
                for (size_t k = 0; k < staging.size(); ++k) staging[k] = uint32_t(glyph->coverage[k]) << 24 | 0xFFFFFF;
                state_.uploader.Upload(glyph->texture, glyph->width, glyph->height, staging.data());
            }
            glBindTexture(GL_TEXTURE_2D, GL_Texture_Name(glyph->texture));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            const int32_t left = pen + glyph->left, top = y + glyph->top;
            const int32_t right = left + int32_t(glyph->width), bottom = top + int32_t(glyph->height);
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0), glVertex2i(left, top);
            glTexCoord2f(1, 0), glVertex2i(right, top);
            glTexCoord2f(1, 1), glVertex2i(right, bottom);
            glTexCoord2f(0, 1), glVertex2i(left, bottom);
            glEnd();
        }
        pen += glyph->advance;
    }
    End_2D();
}

void TGL_Back_Surface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) {
    Begin_2D();
    glDisable(GL_TEXTURE_2D);
    glColor4f(float((pixel >> 16) & 0xFF) / 255, float((pixel >> 8) & 0xFF) / 255, float(pixel & 0xFF) / 255, 1);
    glBegin(GL_LINES);
    // Adding half a pixel puts integer endpoints on pixel centres under the pixel projection, so
    // the line covers those exact rows and columns.
    glVertex2f(float(x1) + 0.5f, float(y1) + 0.5f);
    glVertex2f(float(x2) + 0.5f, float(y2) + 0.5f);
    glEnd();
    End_2D();
}

TGL_Video_System::TGL_Video_System(std::string title) : state_(std::make_unique<State>()) {
    state_->title = std::move(title);
}

// The release order matters. The device and depth buffer go before the render target, and the
// context goes before the video subsystem is shut down.
TGL_Video_System::~TGL_Video_System() {
    Release_Device();
    Release_Depth_Buffer();
    Release_Render_Target();
    Release_Primary();
    Close_Driver();
}

// There is exactly one driver, and Open_Driver accepts only index 0.
std::vector<TDriver_Info> TGL_Video_System::Enumerate_Drivers() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return {TDriver_Info{"Primary Display Driver", std::string("SDL ") + (driver ? driver : "video"), true}};
}

// Calling it again once open changes nothing and succeeds.
bool TGL_Video_System::Open_Driver(size_t index) {
    if (index != 0) return false;
    if (!state_->video_open) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        state_->video_open = true;
        // A failed GL library load still leaves the video subsystem open, but without 3D.
        state_->has_3d = SDL_GL_LoadLibrary(nullptr) == 0;
    }
    return true;
}

// The main context is not deleted here, so Release_Primary must come first, as the destructor
// does.
void TGL_Video_System::Close_Driver() {
    if (!state_->video_open) return;
    state_->Drop_Probe();
    if (state_->window) SDL_DestroyWindow(state_->window);
    state_->window = nullptr;
    if (state_->has_3d) SDL_GL_UnloadLibrary();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state_->video_open = false;
    state_->has_3d = false;
}

bool TGL_Video_System::Is_Open() const { return state_->video_open; }
bool TGL_Video_System::Has_3D() const { return state_->has_3d; }

TVideo_Mode_Info TGL_Video_System::Desktop_Mode() {
    SDL_DisplayMode mode{};
    // Returns a zero-size mode when video is not open or the query fails.
    if (!state_->video_open || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {true, 0, 0, 0};
    return {true, uint32_t(mode.w), uint32_t(mode.h), Mode_Bits(mode.format)};
}

bool TGL_Video_System::Can_Render_Windowed() { return state_->video_open; }

std::vector<TVideo_Mode_Info> TGL_Video_System::Enumerate_Modes() {
    std::vector<TVideo_Mode_Info> modes;
    if (!state_->video_open) return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.w <= 0 || mode.h <= 0) continue;
        const TVideo_Mode_Info info{false, uint32_t(mode.w), uint32_t(mode.h), Mode_Bits(mode.format)};
        // SDL lists one size at several refresh rates. These entries have no rate, so the repeats
        // collapse into one.
        if (std::find(modes.begin(), modes.end(), info) == modes.end()) modes.push_back(info);
    }
    // Displays that report no modes (the off-screen driver) get the usual ones; the game's own
    // size is always offered, since the back buffer does not depend on the display.
    if (modes.empty())
        for (auto [w, h] : {std::pair{1280u, 1024u}, {1024u, 768u}, {800u, 600u}, {640u, 480u}})
            modes.push_back({false, w, h, 32});
    const TVideo_Mode_Info game{false, 1024, 768, 32};
    if (std::find(modes.begin(), modes.end(), game) == modes.end()) modes.push_back(game);
    return modes;
}

std::vector<TD3D_Device_Info> TGL_Video_System::Enumerate_Devices() {
    if (!state_->has_3d) return {};
    // The name is read once and cached. An empty name means no earlier attempt succeeded.
    if (state_->renderer.empty()) {
        // The renderer's name needs a context: a hidden window's when none is up yet, kept for
        // the window made later.
        SDL_GLContext context = state_->context;
        if (!context) {
            state_->Drop_Probe();
            State::Set_GL_Attributes();
            state_->probe = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            state_->probe_context = state_->probe ? SDL_GL_CreateContext(state_->probe) : nullptr;
            context = state_->probe_context;
        }
        // Reads the name from the context just made, or from the main one when it exists.
        if (context) {
            const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
            state_->renderer = renderer ? renderer : "OpenGL";
            state_->version = version ? version : "";
        }
        // A probe window whose context could not be made is destroyed at once.
        if (!state_->probe_context) state_->Drop_Probe();
        if (state_->renderer.empty()) return {};
    }
    const std::string& r = state_->renderer;
    // Software rasterisers are recognised by name, and the third field is false for them.
    const bool software = r.find("llvmpipe") != std::string::npos || r.find("softpipe") != std::string::npos ||
                          r.find("swrast") != std::string::npos;
    return {TD3D_Device_Info{r, "OpenGL " + state_->version, !software, true, false, false}};
}

std::vector<TDepth_Format> TGL_Video_System::Enumerate_Depth_Formats(size_t) {
    if (!state_->has_3d) return {};
    // These are exactly the two formats that Create_Depth_Buffer accepts.
    return {{24, 8}, {16, 0}};
}

TD3DResult TGL_Video_System::Set_Cooperative_Level(bool) {
    if (!state_->video_open) return Code_No_Window;
    // Makes the 1024 x 768 resizable window if there is none yet.
    if (!state_->window && !state_->Make_Window(1024, 768, SDL_WINDOW_RESIZABLE)) return Code_No_Window;
    return D3D_OK;
}

void TGL_Video_System::Set_Normal_Cooperative_Level() {
    if (state_->window && state_->full_screen) SDL_SetWindowFullscreen(state_->window, 0);
    state_->full_screen = false;
}

TD3DResult TGL_Video_System::Set_Display_Mode(const TVideo_Mode_Info& mode) {
    if (!state_->window) return Code_No_Window;
    // Full screen is a window covering the desktop; the picture of the mode's size is letter-boxed
    // into it, so the display's own mode never changes.
    (void)mode;
    // The mode only decides the picture's size elsewhere, so here it is always desktop-size full
    // screen.
    if (SDL_SetWindowFullscreen(state_->window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return Code_Display_Mode;
    state_->full_screen = true;
    return D3D_OK;
}

void TGL_Video_System::Restore_Display_Mode() {
    if (state_->window && state_->full_screen) SDL_SetWindowFullscreen(state_->window, 0);
    state_->full_screen = false;
}

// The sizes are unused, because the context serves whatever render target is made later.
TD3DResult TGL_Video_System::Create_Primary(uint32_t, uint32_t) { return state_->Make_Context(); }

void TGL_Video_System::Release_Primary() {
    if (!state_->context) return;
    // Deletes the gamma texture while its context is still current.
    if (state_->gamma_texture) glDeleteTextures(1, &state_->gamma_texture);
    state_->gamma_texture = 0;
    SDL_GL_MakeCurrent(state_->window, nullptr);
    SDL_GL_DeleteContext(state_->context);
    state_->context = nullptr;
    // Raising the generation makes every texture and glyph handle of this context stale, so later
    // draws upload them again.
    ++state_->uploader.generation;
    if (Glyph_Uploader == &state_->uploader) Glyph_Uploader = nullptr;
}

TD3DResult TGL_Video_System::Create_Render_Target(uint32_t width, uint32_t height) {
    if (!state_->context) return Code_No_Context;
    Release_Render_Target();
    // Drains earlier errors so that the check below sees only these calls.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &state_->color_texture);
    glBindTexture(GL_TEXTURE_2D, state_->color_texture);
    // Null data allocates the texture without filling it, and the clear below sets it to black.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // Linear filtering smooths the scaling when Draw_To_Window fits the texture into the
    // letter-box.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    state_->fbo.GenFramebuffers(1, &state_->framebuffer);
    state_->fbo.BindFramebuffer(GL_FRAMEBUFFER, state_->framebuffer);
    state_->fbo.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state_->color_texture, 0);
    // On any GL error or an incomplete framebuffer, everything made so far is freed.
    if (glGetError() != GL_NO_ERROR ||
        state_->fbo.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release_Render_Target();
        return Code_Framebuffer;
    }
    state_->width = width;
    state_->height = height;
    state_->back = std::make_unique<TGL_Back_Surface>(*state_);
    // Starts the target black, sized to its own viewport.
    glViewport(0, 0, GLsizei(width), GLsizei(height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return D3D_OK;
}

void TGL_Video_System::Release_Render_Target() {
    state_->back.reset();
    // Without a context the names went with it, so they are only forgotten.
    if (!state_->context) {
        state_->framebuffer = state_->color_texture = 0;
        return;
    }
    if (state_->framebuffer) {
        state_->fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
        state_->fbo.DeleteFramebuffers(1, &state_->framebuffer);
    }
    if (state_->color_texture) glDeleteTextures(1, &state_->color_texture);
    state_->framebuffer = state_->color_texture = 0;
    state_->depth_attached = false;
}

// The buffer is sized to the current render target, so Create_Render_Target must come first.
TD3DResult TGL_Video_System::Create_Depth_Buffer(const TDepth_Format& format) {
    if (!state_->framebuffer) return Code_Framebuffer;
    Release_Depth_Buffer();
    GLenum storage;
    if (format.depth_bits == 24 && format.stencil_bits == 8) storage = GL_DEPTH24_STENCIL8;
    else if (format.depth_bits == 16 && format.stencil_bits == 0) storage = GL_DEPTH_COMPONENT16;
    else return D3DERR_INVALIDPARAMS;
    while (glGetError() != GL_NO_ERROR) {
    }
    state_->fbo.GenRenderbuffers(1, &state_->depth_buffer);
    state_->fbo.BindRenderbuffer(GL_RENDERBUFFER, state_->depth_buffer);
    state_->fbo.RenderbufferStorage(GL_RENDERBUFFER, storage, GLsizei(state_->width), GLsizei(state_->height));
    state_->fbo.BindRenderbuffer(GL_RENDERBUFFER, 0);
    // Any GL error here is reported as out of memory, and the half-made buffer is freed.
    if (glGetError() != GL_NO_ERROR) {
        Release_Depth_Buffer();
        return DDERR_OUTOFMEMORY;
    }
    return D3D_OK;
}

TD3DResult TGL_Video_System::Attach_Depth_Buffer() {
    if (!state_->framebuffer || !state_->depth_buffer) return Code_Framebuffer;
    state_->fbo.BindFramebuffer(GL_FRAMEBUFFER, state_->framebuffer);
    state_->fbo.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, state_->depth_buffer);
    // An incomplete framebuffer gets the depth attachment removed again, so colour-only drawing
    // still works.
    if (state_->fbo.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        state_->fbo.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        return Code_Framebuffer;
    }
    state_->depth_attached = true;
    // Starts depth at its cleared value, which is the far plane.
    glClear(GL_DEPTH_BUFFER_BIT);
    return D3D_OK;
}

void TGL_Video_System::Release_Depth_Buffer() {
    // The buffer is detached before it is deleted, and only when there is a context to detach it
    // in.
    if (state_->context && state_->framebuffer && state_->depth_attached) {
        state_->fbo.BindFramebuffer(GL_FRAMEBUFFER, state_->framebuffer);
        state_->fbo.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    state_->depth_attached = false;
    if (state_->context && state_->depth_buffer) state_->fbo.DeleteRenderbuffers(1, &state_->depth_buffer);
    state_->depth_buffer = 0;
}

TD3DResult TGL_Video_System::Create_Device(size_t device) {
    if (device != 0 || !state_->framebuffer) return D3DERR_INVALIDPARAMS;
    state_->Bind_Target();
    // The device takes the target height so it can turn top-down viewports into GL's bottom-up
    // ones.
    state_->device = std::make_unique<TGL_D3D_Device>(state_->height);
    // Meshes are scaled by their world matrices (a planet by its radius): their normals are made
    // unit length again before lighting, or a scaled mesh lights black.
    glEnable(GL_NORMALIZE);
    return D3D_OK;
}

void TGL_Video_System::Release_Device() { state_->device.reset(); }

TD3DDevice* TGL_Video_System::Device() { return state_->device.get(); }
TDD_Surface* TGL_Video_System::Back_Surface() { return state_->back.get(); }
// Returns null while no context exists, so no texture is made without one.
TTexture_Uploader* TGL_Video_System::Uploader() { return state_->context ? &state_->uploader : nullptr; }

// Color is 0xAARRGGBB, and alpha is written too. Depth is cleared to 1.0 (far) only when asked and
// a depth buffer is attached.
TD3DResult TGL_Video_System::Clear(const TRect& rect, uint32_t color, bool depth) {
    if (!state_->framebuffer) return Code_Framebuffer;
    const TRect r = Clip_Rect(rect, state_->width, state_->height);
    if (r.Empty()) return D3D_OK;
    state_->Bind_Target();
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.left, GLint(state_->height) - r.bottom, r.Width(), r.Height());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(float((color >> 16) & 0xFF) / 255, float((color >> 8) & 0xFF) / 255, float(color & 0xFF) / 255,
                 float((color >> 24) & 0xFF) / 255);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | (depth && state_->depth_attached ? GL_DEPTH_BUFFER_BIT : 0));
    glPopAttrib();
    return D3D_OK;
}

TD3DResult TGL_Video_System::Flip() {
    if (!state_->framebuffer || !state_->window) return Code_Framebuffer;
    GLuint picture = state_->color_texture;
    // With the identity ramp, the framebuffer's texture is drawn directly with no read-back.
    if (!state_->gamma.Is_Identity()) {
        // The ramp as a lookup on a copy: the display's own gamma is never touched.
        uint32_t w = 0, h = 0;
        Read_Back_Buffer(state_->gamma_pixels, w, h);
        for (uint32_t& p : state_->gamma_pixels)
            p = 0xFF000000u | uint32_t(state_->gamma.red[(p >> 16) & 0xFF] >> 8) << 16 |
                uint32_t(state_->gamma.green[(p >> 8) & 0xFF] >> 8) << 8 | uint32_t(state_->gamma.blue[p & 0xFF] >> 8);
        if (!state_->gamma_texture) glGenTextures(1, &state_->gamma_texture);
        glBindTexture(GL_TEXTURE_2D, state_->gamma_texture);
        // Rows top first: drawn with the texture's v running downwards below.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(w), GLsizei(h), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     state_->gamma_pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        picture = state_->gamma_texture;
    }
    // The gamma copy is stored top row first, unlike the framebuffer texture.
    state_->Draw_To_Window(picture, picture != state_->color_texture, state_->width, state_->height);
    return D3D_OK;
}

void TGL_Video_System::Set_Gamma_Ramp(const TGamma_Ramp& ramp) { state_->gamma = ramp; }
TGamma_Ramp TGL_Video_System::Gamma_Ramp() const { return state_->gamma; }

bool TGL_Video_System::Read_Back_Buffer(std::vector<uint32_t>& pixels, uint32_t& width, uint32_t& height) {
    if (!state_->framebuffer) return false;
    width = state_->width;
    height = state_->height;
    state_->Bind_Target();
    // Read straight into Pixels (bottom row first), then turned top first in place: a buffer kept
    // by the caller is reused, frame after frame, without another of the picture's size.
    pixels.resize(size_t(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Reads 0xAARRGGBB words whatever the host byte order, bottom row first.
    glReadPixels(0, 0, GLsizei(width), GLsizei(height), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    // Swaps row y with row height-1-y. For example, a 768-high picture swaps rows 0 to 383 with
    // rows 767 to 384, and an odd height leaves its middle row in place.
    for (uint32_t y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + ptrdiff_t(size_t(y) * width), pixels.begin() + ptrdiff_t(size_t(y + 1) * width),
                         pixels.begin() + ptrdiff_t(size_t(height - 1 - y) * width));
    // Alpha is forced opaque, since what is left in the framebuffer's alpha depends on earlier
    // draws.
    for (uint32_t& p : pixels) p |= 0xFF000000u;
    // False on a GL error, with Pixels already resized and filled.
    return glGetError() == GL_NO_ERROR;
}

void TGL_Video_System::Client_Size(uint32_t& width, uint32_t& height) {
    int w = 0, h = 0;
    // Without a window both sizes are zero. The size is in window coordinates, not drawable
    // pixels.
    if (state_->window) SDL_GetWindowSize(state_->window, &w, &h);
    width = uint32_t(w), height = uint32_t(h);
}

bool TGL_Video_System::Cursor_Position(int32_t& x, int32_t& y) {
    if (!state_->window || state_->width == 0 || state_->height == 0) return false;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(state_->window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return false;
    int32_t wx = state_->cursor_x, wy = state_->cursor_y;
    // Until Track_Cursor reports a position, the global mouse position minus the window's position
    // is used instead.
    if (!state_->cursor_tracked) {
        int gx = 0, gy = 0, px = 0, py = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        SDL_GetWindowPosition(state_->window, &px, &py);
        wx = gx - px, wy = gy - py;
    }
    // Through the picture as Flip letter-boxes it.
    Window_To_Picture(uint32_t(ww), uint32_t(wh), state_->width, state_->height, wx, wy, x, y);
    return true;
}

void TGL_Video_System::Track_Cursor(int32_t window_x, int32_t window_y) {
    // Once a position has been reported, the global mouse state is never polled again.
    state_->cursor_tracked = true;
    state_->cursor_x = window_x, state_->cursor_y = window_y;
}

std::string TGL_Video_System::Error_Text(TD3DResult code) const {
    switch (code) {
        case D3D_OK: return "No error";
        // SDL's last error message is appended for the codes that come from SDL calls.
        case Code_No_Window: return std::string("The window could not be made: ") + SDL_GetError();
        case Code_No_Context: return std::string("No OpenGL 2.1 context: ") + SDL_GetError();
        case Code_Framebuffer: return "The framebuffer could not be made";
        case Code_Display_Mode: return std::string("The display mode could not be set: ") + SDL_GetError();
        case D3DERR_INVALIDPARAMS: return "Invalid parameters";
        case DDERR_OUTOFMEMORY: return "Out of video memory";
        case DDERR_INVALIDRECT: return "Invalid rectangle";
        default: {
            char text[48];
            // Codes not listed above show as eight hex digits.
            std::snprintf(text, sizeof text, "Error 0x%08X", uint32_t(code));
            return text;
        }
    }
}

// The SDL window as an untyped pointer, or null when none is made.
void* TGL_Video_System::Window() const { return state_->window; }

bool TGL_Video_System::Show_Picture(TMemory_Surface& picture) {
    // A form may come before the device opens the display (the start-up's error lists).
    if (picture.Width() == 0 || picture.Height() == 0 || !Open_Driver(0)) return false;
    const int w = int(picture.Width()), h = int(picture.Height());
    if (!state_->window) {
        // The window is borderless and sized to the picture, so the picture fills it.
        if (!state_->Make_Window(w, h, SDL_WINDOW_BORDERLESS)) return false;
    } else {
        int now_w = 0, now_h = 0;
        SDL_GetWindowSize(state_->window, &now_w, &now_h);
        SDL_SetWindowBordered(state_->window, SDL_FALSE);
        SDL_SetWindowResizable(state_->window, SDL_FALSE);
        if (now_w != w || now_h != h) {
            SDL_SetWindowSize(state_->window, w, h);
            SDL_SetWindowPosition(state_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    if (!Headless()) SDL_ShowWindow(state_->window);
    if (state_->Make_Context() != D3D_OK) return false;
    picture.Set_Key_In_Texture(false);
    const TTexture_Handle texture = picture.Texture(state_->uploader);
    // The 3D device's texture stays bound: a form may show while the game runs.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, GL_Texture_Name(texture));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The picture's texture was uploaded top row first.
    state_->Draw_To_Window(GL_Texture_Name(texture), true, picture.Width(), picture.Height());
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    return true;
}

void TGL_Video_System::Size_Game_Window(uint32_t width, uint32_t height) {
    if (!state_->video_open) return;
    if (!state_->window) {
        state_->Make_Window(int(width), int(height), SDL_WINDOW_RESIZABLE);
        return;
    }
    // Undoes the borderless, fixed-size window that Show_Picture leaves behind.
    SDL_SetWindowBordered(state_->window, SDL_TRUE);
    SDL_SetWindowResizable(state_->window, SDL_TRUE);
    SDL_SetWindowSize(state_->window, int(width), int(height));
    SDL_SetWindowPosition(state_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (!Headless()) SDL_ShowWindow(state_->window);
}

void TGL_Video_System::Set_Window_Size(uint32_t width, uint32_t height) {
    // A zero width or height is ignored.
    if (state_->window && width > 0 && height > 0) SDL_SetWindowSize(state_->window, int(width), int(height));
}

void TGL_Video_System::Set_Caption(const std::string& caption) {
    state_->title = caption;
    if (state_->window) SDL_SetWindowTitle(state_->window, caption.c_str());
}

void TGL_Video_System::Show_System_Cursor(bool show) {
    // Ignored until the video subsystem is open.
    if (state_->video_open) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform::video
