/*
 * Implements a Direct3D 7-style device on fixed-function OpenGL. It keeps the render states,
 * transforms, material, lights and viewport the caller sets and mirrors them into GL state. Render
 * states reach GL as they are set; lights and the world-times-view model-view are marked stale and
 * loaded by Prepare_Draw before the next draw. Draw turns 32-byte vertices into GL client arrays
 * and caches which arrays are on, where the pointers point, and GL's current colour and normal, to
 * skip repeated calls. Restore_GL_State reapplies everything and forgets those caches.
 */
#include "platform/video/gl_d3d_device.h"

#include <GL/gl.h>

#include <cstring>
#include <string_view>

#include "platform/video/d3d_view_math.h"
#include "platform/video/gl_names.h"
#include "platform/video/sphere_visibility.h"

namespace platform::video {

namespace {

using RS = TD3DRenderStateType;

// Maps a D3D blend factor to GL's; an unknown value gives GL_ONE, since render states are never
// rejected.
GLenum Blend_Factor(uint32_t value) {
    switch (TD3DBlend(value)) {
        case TD3DBlend::D3DBLEND_ZERO: return GL_ZERO;
        case TD3DBlend::D3DBLEND_ONE: return GL_ONE;
        case TD3DBlend::D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
        case TD3DBlend::D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
        case TD3DBlend::D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
        case TD3DBlend::D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
        case TD3DBlend::D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
        case TD3DBlend::D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
        case TD3DBlend::D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
        case TD3DBlend::D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
        case TD3DBlend::D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

// Maps a D3D comparison to GL's; an unknown value gives GL_ALWAYS.
GLenum Compare_Function(uint32_t value) {
    switch (TD3DCmpFunc(value)) {
        case TD3DCmpFunc::D3DCMP_NEVER: return GL_NEVER;
        case TD3DCmpFunc::D3DCMP_LESS: return GL_LESS;
        case TD3DCmpFunc::D3DCMP_EQUAL: return GL_EQUAL;
        case TD3DCmpFunc::D3DCMP_LESSEQUAL: return GL_LEQUAL;
        case TD3DCmpFunc::D3DCMP_GREATER: return GL_GREATER;
        case TD3DCmpFunc::D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
        case TD3DCmpFunc::D3DCMP_GREATEREQUAL: return GL_GEQUAL;
        case TD3DCmpFunc::D3DCMP_ALWAYS: return GL_ALWAYS;
    }
    return GL_ALWAYS;
}

// Only the six D3D primitive types have a GL mode; false lets Draw reject anything else.
bool Primitive_Mode(TD3DPrimitiveType type, GLenum& mode) {
    switch (type) {
        case TD3DPrimitiveType::D3DPT_POINTLIST: mode = GL_POINTS; return true;
        case TD3DPrimitiveType::D3DPT_LINELIST: mode = GL_LINES; return true;
        case TD3DPrimitiveType::D3DPT_LINESTRIP: mode = GL_LINE_STRIP; return true;
        case TD3DPrimitiveType::D3DPT_TRIANGLELIST: mode = GL_TRIANGLES; return true;
        case TD3DPrimitiveType::D3DPT_TRIANGLESTRIP: mode = GL_TRIANGLE_STRIP; return true;
        case TD3DPrimitiveType::D3DPT_TRIANGLEFAN: mode = GL_TRIANGLE_FAN; return true;
    }
    return false;
}

void Color4(GLenum face, GLenum which, const TD3DColorValue& c) {
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(face, which, v);
}

// GL takes colours in D3D's byte order (blue, green, red, alpha) as vertex arrays.
bool Has_BGRA_Vertex_Colors() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (text == nullptr) return false;
    const std::string_view extensions(text);
    for (std::string_view name : {"GL_EXT_vertex_array_bgra", "GL_ARB_vertex_array_bgra"}) {
        // GL_EXTENSIONS is one space-separated string, so each match must have a space or an end
        // on both sides; a longer name that merely contains the wanted one does not count.
        for (size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
            const size_t end = at + name.size();
            if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
                return true;
        }
    }
    return false;
}

// A draw names vertices at most this far from where the arrays start.
constexpr size_t Max_First_Vertex = 65536;

// In debug builds every draw checks GL for errors; otherwise EndScene does, once a frame.
#ifdef NDEBUG
constexpr bool Check_Every_Call = false;
#else
constexpr bool Check_Every_Call = true;
#endif

// Takes every pending GL error; true when there was one.
bool Take_GL_Errors() {
    bool failed = false;
    // The loop stops after 16 reads, so it always ends.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) failed = true;
    return failed;
}

// D3D's depth range 0..w in clip space becomes GL's -w..w: z' = 2 z - w.
TD3DMatrix GL_Projection(const TD3DMatrix& p) {
    TD3DMatrix out = p;
    // With a projection from Set_Projection_Matrix, column 2 becomes (0, 0, 2q - 1, -2q near): z =
    // near gives -near = -w, and z = far gives far = w.
    for (int i = 0; i < 4; ++i) out.m[i][2] = 2 * p.m[i][2] - p.m[i][3];
    return out;
}

}  // namespace

// The defaults go into states_ before Restore_GL_State so that each listed state reaches GL; a
// state not listed and never set stays out of the map.
TGL_D3D_Device::TGL_D3D_Device(uint32_t target_height)
    : target_height_(target_height),
      world_(Identity_D3D_Matrix()),
      view_(Identity_D3D_Matrix()),
      projection_(Identity_D3D_Matrix()) {
    // The device's defaults.
    states_ = {
        {RS::D3DRENDERSTATE_ANTIALIAS, 0},
        {RS::D3DRENDERSTATE_TEXTUREPERSPECTIVE, 1},
        {RS::D3DRENDERSTATE_ZENABLE, 1},
        {RS::D3DRENDERSTATE_FILLMODE, uint32_t(TD3DFillMode::D3DFILL_SOLID)},
        {RS::D3DRENDERSTATE_SHADEMODE, uint32_t(TD3DShadeMode::D3DSHADE_GOURAUD)},
        {RS::D3DRENDERSTATE_ZWRITEENABLE, 1},
        {RS::D3DRENDERSTATE_ALPHATESTENABLE, 0},
        {RS::D3DRENDERSTATE_SRCBLEND, uint32_t(TD3DBlend::D3DBLEND_ONE)},
        {RS::D3DRENDERSTATE_DESTBLEND, uint32_t(TD3DBlend::D3DBLEND_ZERO)},
        {RS::D3DRENDERSTATE_CULLMODE, uint32_t(TD3DCull::D3DCULL_CCW)},
        {RS::D3DRENDERSTATE_ZFUNC, uint32_t(TD3DCmpFunc::D3DCMP_LESSEQUAL)},
        {RS::D3DRENDERSTATE_ALPHAREF, 0},
        {RS::D3DRENDERSTATE_ALPHAFUNC, uint32_t(TD3DCmpFunc::D3DCMP_ALWAYS)},
        {RS::D3DRENDERSTATE_DITHERENABLE, 0},
        {RS::D3DRENDERSTATE_ALPHABLENDENABLE, 0},
        {RS::D3DRENDERSTATE_SPECULARENABLE, 0},
        {RS::D3DRENDERSTATE_COLORKEYENABLE, 0},
        {RS::D3DRENDERSTATE_LIGHTING, 1},
        {RS::D3DRENDERSTATE_AMBIENT, 0},
    };
    // Checked once; Draw uses it to choose between pointing GL at the vertices' own colours and
    // converting them.
    bgra_colors_ = Has_BGRA_Vertex_Colors();
    Restore_GL_State();
}

void TGL_D3D_Device::Restore_GL_State() {
    // The paired states (SRCBLEND and DESTBLEND, ALPHAREF and ALPHAFUNC) read their partner from
    // states_, so replaying the map in any order gives the same GL state.
    for (const auto& [state, value] : states_) Apply_Render_State(state, value);
    glMatrixMode(GL_PROJECTION);
    const TD3DMatrix p = GL_Projection(projection_);
    glLoadMatrixf(&p.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    // Goes through SetViewport so the Y flip is applied again.
    SetViewport(viewport_);
    Apply_Material();
    // Lights are not given here: Prepare_Draw gives them under the view matrix at the next draw.
    lights_dirty_ = true;
    glBindTexture(GL_TEXTURE_2D, GL_Texture_Name(texture_));
    if (texture_) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    // What was kept of GL's state is forgotten: it is given again at the next draw.
    for (GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY})
        glDisableClientState(array);
    arrays_ = {};
    array_base_ = normal_base_ = color_base_ = nullptr;
    model_view_loaded_ = false;
    color_white_ = normal_zero_ = false;
}

TD3DResult TGL_D3D_Device::BeginScene() {
    // Scenes do not nest: a second BeginScene fails and leaves the open scene as it is.
    if (in_scene_) return D3DERR_SCENE_IN_SCENE;
    in_scene_ = true;
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::EndScene() {
    if (!in_scene_) return D3DERR_SCENE_NOT_IN_SCENE;
    in_scene_ = false;
    // Any GL error since the last check fails EndScene, but the scene is closed either way.
    glFlush();
    return Take_GL_Errors() ? D3DERR_INVALIDPARAMS : D3D_OK;
}

TD3DResult TGL_D3D_Device::SetTransform(TD3DTransformState state, const TD3DMatrix& matrix) {
    switch (state) {
        // The world matrix only marks the model-view stale; Prepare_Draw loads world x view at the
        // next draw.
        case TD3DTransformState::D3DTRANSFORMSTATE_WORLD:
            world_ = matrix;
            model_view_loaded_ = false;
            break;
        case TD3DTransformState::D3DTRANSFORMSTATE_VIEW:
            // Light positions are given under the view, so a new view also marks the lights for
            // reloading.
            view_ = matrix;
            lights_dirty_ = true;
            model_view_loaded_ = false;
            break;
        case TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION: {
            // The projection is loaded at once, because Prepare_Draw never reloads it.
            projection_ = matrix;
            glMatrixMode(GL_PROJECTION);
            const TD3DMatrix p = GL_Projection(projection_);
            glLoadMatrixf(&p.m[0][0]);
            glMatrixMode(GL_MODELVIEW);
            break;
        }
        default: return D3DERR_INVALIDPARAMS;
    }
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::GetTransform(TD3DTransformState state, TD3DMatrix& matrix) {
    switch (state) {
        case TD3DTransformState::D3DTRANSFORMSTATE_WORLD: matrix = world_; return D3D_OK;
        case TD3DTransformState::D3DTRANSFORMSTATE_VIEW: matrix = view_; return D3D_OK;
        case TD3DTransformState::D3DTRANSFORMSTATE_PROJECTION: matrix = projection_; return D3D_OK;
    }
    return D3DERR_INVALIDPARAMS;
}

TD3DResult TGL_D3D_Device::SetRenderState(TD3DRenderStateType state, uint32_t value) {
    // The value is stored before it is applied, since the paired states read their partner from
    // states_.
    states_[state] = value;
    Apply_Render_State(state, value);
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::GetRenderState(TD3DRenderStateType state, uint32_t& value) {
    auto found = states_.find(state);
    // A state that was never set and has no default reads as 0, and the call still succeeds.
    value = found == states_.end() ? 0 : found->second;
    return D3D_OK;
}

void TGL_D3D_Device::Apply_Render_State(TD3DRenderStateType state, uint32_t value) {
    auto enable = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
    switch (state) {
        case RS::D3DRENDERSTATE_ZENABLE: enable(GL_DEPTH_TEST, value != 0); break;
        case RS::D3DRENDERSTATE_ZWRITEENABLE: glDepthMask(value ? GL_TRUE : GL_FALSE); break;
        case RS::D3DRENDERSTATE_ZFUNC: glDepthFunc(Compare_Function(value)); break;
        case RS::D3DRENDERSTATE_ALPHABLENDENABLE: enable(GL_BLEND, value != 0); break;
        case RS::D3DRENDERSTATE_SRCBLEND:
        case RS::D3DRENDERSTATE_DESTBLEND:
            // GL takes both factors in one call, so a change to either reapplies the pair; e.g.
            // SRCALPHA with INVSRCALPHA gives glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA).
            glBlendFunc(Blend_Factor(states_[RS::D3DRENDERSTATE_SRCBLEND]),
                        Blend_Factor(states_[RS::D3DRENDERSTATE_DESTBLEND]));
            break;
        case RS::D3DRENDERSTATE_ALPHATESTENABLE: enable(GL_ALPHA_TEST, value != 0); break;
        case RS::D3DRENDERSTATE_ALPHAREF:
        case RS::D3DRENDERSTATE_ALPHAFUNC:
            // Only the low byte of the reference is used, scaled to 0..1; e.g. ALPHAREF 128 gives
            // 128/255, about 0.502.
            glAlphaFunc(Compare_Function(states_[RS::D3DRENDERSTATE_ALPHAFUNC]),
                        float(states_[RS::D3DRENDERSTATE_ALPHAREF] & 0xFF) / 255.0f);
            break;
        case RS::D3DRENDERSTATE_LIGHTING:
            // lighting_ is kept because Draw uses it to decide whether pre-lit vertices bring
            // their own colours.
            lighting_ = value != 0;
            enable(GL_LIGHTING, lighting_);
            break;
        case RS::D3DRENDERSTATE_AMBIENT: {
            // The packed colour has alpha in the top byte, then red, green and blue; e.g.
            // 0xFF404040 gives (0.251, 0.251, 0.251, 1).
            const GLfloat c[4] = {float((value >> 16) & 0xFF) / 255, float((value >> 8) & 0xFF) / 255,
                                  float(value & 0xFF) / 255, float((value >> 24) & 0xFF) / 255};
            glLightModelfv(GL_LIGHT_MODEL_AMBIENT, c);
            break;
        }
        case RS::D3DRENDERSTATE_CULLMODE:
            if (TD3DCull(value) == TD3DCull::D3DCULL_NONE) {
                glDisable(GL_CULL_FACE);
            } else {
                // Faces wound as named are culled; the others are the front.
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
                glFrontFace(TD3DCull(value) == TD3DCull::D3DCULL_CCW ? GL_CW : GL_CCW);
            }
            break;
        case RS::D3DRENDERSTATE_SHADEMODE:
            glShadeModel(TD3DShadeMode(value) == TD3DShadeMode::D3DSHADE_FLAT ? GL_FLAT : GL_SMOOTH);
            break;
        case RS::D3DRENDERSTATE_FILLMODE:
            // Any fill mode other than point or wireframe draws solid.
            glPolygonMode(GL_FRONT_AND_BACK, TD3DFillMode(value) == TD3DFillMode::D3DFILL_POINT       ? GL_POINT
                                             : TD3DFillMode(value) == TD3DFillMode::D3DFILL_WIREFRAME ? GL_LINE
                                                                                                      : GL_FILL);
            break;
        case RS::D3DRENDERSTATE_DITHERENABLE: enable(GL_DITHER, value != 0); break;
        // The specular colour given to GL depends on this state, so the material is given again.
        case RS::D3DRENDERSTATE_SPECULARENABLE: Apply_Material(); break;
        default: break;  // accepted and kept: perspective, antialias, colour key
    }
}

TD3DResult TGL_D3D_Device::SetTexture(uint32_t stage, TTexture_Handle texture) {
    // Only stage 0 exists here; any other stage fails without changing anything.
    if (stage != 0) return D3DERR_INVALIDPARAMS;
    texture_ = texture;
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, GL_Texture_Name(texture));
        // Point sampling and wrapping: the device's defaults, which the game never changes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glEnable(GL_TEXTURE_2D);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
    // Modulate multiplies the texel by the vertex or lit colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::SetMaterial(const TD3DMaterial7& material) {
    material_ = material;
    Apply_Material();
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::GetMaterial(TD3DMaterial7& material) {
    material = material_;
    return D3D_OK;
}

void TGL_D3D_Device::Apply_Material() {
    Color4(GL_FRONT_AND_BACK, GL_DIFFUSE, material_.diffuse);
    Color4(GL_FRONT_AND_BACK, GL_AMBIENT, material_.ambient);
    Color4(GL_FRONT_AND_BACK, GL_EMISSION, material_.emissive);
    const bool specular = states_[RS::D3DRENDERSTATE_SPECULARENABLE] != 0;
    // With specular off, the specular colour goes to GL as black so that no highlight is added;
    // material_ keeps its own colour.
    Color4(GL_FRONT_AND_BACK, GL_SPECULAR, specular ? material_.specular : TD3DColorValue{0, 0, 0, 1});
    float power = material_.power;
    // GL accepts shininess only in 0..128, so power is clamped; e.g. 200 becomes 128.
    if (power < 0) power = 0;
    if (power > 128) power = 128;
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, power);
}

TD3DResult TGL_D3D_Device::SetLight(uint32_t index, const TD3DLight7& light) {
    if (index >= 8) return D3DERR_INVALIDPARAMS;  // the GL guarantee; the game uses one
    // Only stored here; GL receives the light in Prepare_Draw, under whatever view is current
    // then.
    lights_[index].light = light;
    lights_dirty_ = true;
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::LightEnable(uint32_t index, bool enable) {
    if (index >= 8) return D3DERR_INVALIDPARAMS;
    lights_[index].enabled = enable;
    lights_dirty_ = true;
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::SetViewport(const TD3DViewport7& viewport) {
    viewport_ = viewport;
    // D3D counts y down from the top of the target and GL counts up from the bottom; e.g. with
    // target height 480, a viewport at y 0 with height 100 starts at GL y 380.
    const int32_t y = int32_t(target_height_) - int32_t(viewport.y) - int32_t(viewport.height);
    glViewport(GLint(viewport.x), y, GLsizei(viewport.width), GLsizei(viewport.height));
    glDepthRange(viewport.min_z, viewport.max_z);
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::GetViewport(TD3DViewport7& viewport) {
    viewport = viewport_;
    return D3D_OK;
}

// The matrix mode is always the model-view here: setting the projection goes back to it.
void TGL_D3D_Device::Prepare_Draw() {
    if (lights_dirty_) {
        // Light positions are in world space: given under the view alone.
        glLoadMatrixf(&view_.m[0][0]);
        // All eight GL lights are rewritten, so a light that is disabled or was never set is
        // switched off in GL.
        for (uint32_t i = 0; i < 8; ++i) {
            const GLenum id = GL_LIGHT0 + i;
            auto found = lights_.find(i);
            if (found == lights_.end() || !found->second.enabled) {
                glDisable(id);
                continue;
            }
            const TD3DLight7& l = found->second.light;
            const GLfloat diffuse[4] = {l.diffuse.r, l.diffuse.g, l.diffuse.b, l.diffuse.a};
            const GLfloat specular[4] = {l.specular.r, l.specular.g, l.specular.b, l.specular.a};
            const GLfloat ambient[4] = {l.ambient.r, l.ambient.g, l.ambient.b, l.ambient.a};
            glLightfv(id, GL_DIFFUSE, diffuse);
            glLightfv(id, GL_SPECULAR, specular);
            glLightfv(id, GL_AMBIENT, ambient);
            if (l.type == TD3DLightType::D3DLIGHT_DIRECTIONAL) {
                // D3D gives the direction the light travels and GL the direction towards it, with
                // w = 0, hence the negation.
                const GLfloat direction[4] = {-l.direction.x, -l.direction.y, -l.direction.z, 0};
                glLightfv(id, GL_POSITION, direction);
                // A cutoff of 180 makes the light shine in every direction; only spot lights get a
                // cone.
                glLightf(id, GL_SPOT_CUTOFF, 180);
            } else {
                const GLfloat position[4] = {l.position.x, l.position.y, l.position.z, 1};
                glLightfv(id, GL_POSITION, position);
                const bool spot = l.type == TD3DLightType::D3DLIGHT_SPOT;
                const GLfloat direction[3] = {l.direction.x, l.direction.y, l.direction.z};
                glLightfv(id, GL_SPOT_DIRECTION, direction);
                // phi is the full outer cone angle in radians, while GL's cutoff is the half-angle
                // in degrees; e.g. phi = 1 gives about 28.6.
                glLightf(id, GL_SPOT_CUTOFF, spot ? l.phi * 0.5f * 57.29578f : 180.0f);
            }
            float a0 = l.attenuation0, a1 = l.attenuation1, a2 = l.attenuation2;
            // All-zero attenuation would make GL's 1 / (a0 + a1 d + a2 d^2) divide by zero, so it
            // is read as no attenuation.
            if (a0 == 0 && a1 == 0 && a2 == 0) a0 = 1;
            glLightf(id, GL_CONSTANT_ATTENUATION, a0);
            glLightf(id, GL_LINEAR_ATTENUATION, a1);
            glLightf(id, GL_QUADRATIC_ATTENUATION, a2);
            glEnable(id);
        }
        lights_dirty_ = false;
        // Only the view is loaded at this point, so the full model-view must be loaded again
        // below.
        model_view_loaded_ = false;
    }
    if (!model_view_loaded_) {
        // World then view, the order in which a row vector passes through them.
        const TD3DMatrix model_view = Multiply_D3D(world_, view_);
        glLoadMatrixf(&model_view.m[0][0]);
        model_view_loaded_ = true;
    }
}

void TGL_D3D_Device::Use_Arrays(const Client_Arrays& wanted) {
    // An array is switched only when it differs from arrays_, which Restore_GL_State resets with
    // all four off.
    const auto set = [](GLenum array, bool on, bool& now) {
        if (on == now) return;
        on ? glEnableClientState(array) : glDisableClientState(array);
        now = on;
    };
    set(GL_VERTEX_ARRAY, wanted.vertex, arrays_.vertex);
    set(GL_TEXTURE_COORD_ARRAY, wanted.texture_coord, arrays_.texture_coord);
    set(GL_NORMAL_ARRAY, wanted.normal, arrays_.normal);
    set(GL_COLOR_ARRAY, wanted.color, arrays_.color);
}

TD3DResult TGL_D3D_Device::Draw(TD3DPrimitiveType type, const void* vertices, size_t count, bool lit_vertices,
                                std::span<const uint16_t> indices, bool indexed) {
    GLenum mode;
    if (!Primitive_Mode(type, mode)) return D3DERR_INVALIDPARAMS;
    // Every index must name one of the given vertices; a bad index fails before any GL call.
    if (indexed)
        for (uint16_t index : indices)
            if (index >= count) return D3DERR_INVALIDPARAMS;
    // An empty draw succeeds without loading lights or matrices.
    if (count == 0 || (indexed && indices.empty())) return D3D_OK;
    Prepare_Draw();

    const auto* bytes = static_cast<const uint8_t*>(vertices);
    // Both vertex kinds are 32 bytes: position at 0 and texture coordinates at 24, with a normal
    // at 12 in plain vertices and a packed colour at 16 in pre-lit ones.
    constexpr GLsizei stride = 32;
    // Pre-lit vertices with lighting on have no normal: the lights add nothing but ambient, so the
    // result is ambient x material. Without lighting they bring their own colour.
    const bool colors = lit_vertices && !lighting_;
    // Without the BGRA extension GL cannot read the packed colours in place, so they are copied
    // into colors_ as RGBA below.
    const bool side_colors = colors && !bgra_colors_;
    // Positions and texture coordinates are always on; normals only for plain vertices; colours
    // only for pre-lit vertices drawn without lighting.
    Use_Arrays({true, true, !lit_vertices, colors});
    // The first vertex, counted from where the arrays start.
    GLint first = 0;
    // A draw from the buffer already in the pointers keeps them and starts at its vertex offset;
    // e.g. 640 bytes past array_base_ starts at vertex 20.
    const auto offset = reinterpret_cast<uintptr_t>(bytes) - reinterpret_cast<uintptr_t>(array_base_);
    // The offset must be a whole number of vertices within Max_First_Vertex; indexed draws and
    // converted colours need the pointers at the draw's own vertices.
    if (array_base_ != nullptr && !indexed && !side_colors && bytes >= array_base_ && offset % stride == 0 &&
        offset / stride + count <= Max_First_Vertex) {
        first = GLint(offset / stride);
    } else if (bytes != array_base_) {
        array_base_ = bytes;
        glVertexPointer(3, GL_FLOAT, stride, bytes);
        glTexCoordPointer(2, GL_FLOAT, stride, bytes + 24);
    }
    if (!lit_vertices) {
        // The normal pointer is given again only when the base it was given for has changed.
        if (normal_base_ != array_base_) glNormalPointer(GL_FLOAT, stride, array_base_ + 12);
        normal_base_ = array_base_;
        // Unlit plain vertices are white (no diffuse colour of their own).
        if (!color_white_) glColor4f(1, 1, 1, 1);
        color_white_ = true;
    } else if (lighting_) {
        if (!normal_zero_) glNormal3f(0, 0, 0);
        normal_zero_ = true;
    } else if (!side_colors) {
        if (color_base_ != array_base_) glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, array_base_ + 16);
        color_base_ = array_base_;
    } else {
        // Each packed colour, with alpha in the top byte, becomes the bytes R, G, B, A; e.g.
        // 0x80FF0000 gives 255, 0, 0, 128.
        colors_.resize(count * 4);
        for (size_t i = 0; i < count; ++i) {
            uint32_t c;
            std::memcpy(&c, bytes + i * stride + 16, 4);
            colors_[4 * i] = uint8_t(c >> 16);
            colors_[4 * i + 1] = uint8_t(c >> 8);
            colors_[4 * i + 2] = uint8_t(c);
            colors_[4 * i + 3] = uint8_t(c >> 24);
        }
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors_.data());
        // The colour pointer no longer points into a vertex buffer, so the next in-place draw must
        // set it again.
        color_base_ = nullptr;
    }
    if (indexed)
        glDrawElements(mode, GLsizei(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    else
        glDrawArrays(mode, first, GLsizei(count));
    // After a draw GL's current normal or colour is whatever the array left.
    if (!lit_vertices) normal_zero_ = false;
    if (colors) color_white_ = false;
    if (Check_Every_Call && Take_GL_Errors()) return D3DERR_INVALIDPARAMS;
    return D3D_OK;
}

TD3DResult TGL_D3D_Device::DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices) {
    return Draw(type, vertices.data(), vertices.size(), false, {}, false);
}

TD3DResult TGL_D3D_Device::DrawPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices) {
    return Draw(type, vertices.data(), vertices.size(), true, {}, false);
}

TD3DResult TGL_D3D_Device::DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DVertex> vertices,
                                                std::span<const uint16_t> indices) {
    return Draw(type, vertices.data(), vertices.size(), false, indices, true);
}

TD3DResult TGL_D3D_Device::DrawIndexedPrimitive(TD3DPrimitiveType type, std::span<const TD3DLVertex> vertices,
                                                std::span<const uint16_t> indices) {
    return Draw(type, vertices.data(), vertices.size(), true, indices, true);
}

TD3DResult TGL_D3D_Device::ComputeSphereVisibility(std::span<const TD3DVector> centers, std::span<const float> radii,
                                                   uint32_t flags, std::span<uint32_t> results) {
    // Each sphere needs a radius and a slot for its result.
    if (centers.size() != radii.size() || results.size() < centers.size()) return D3DERR_INVALIDPARAMS;
    // Spheres are tested under world, view and projection together, using the D3D projection
    // rather than the one converted for GL.
    const TD3DMatrix all = Multiply_D3D(Multiply_D3D(world_, view_), projection_);
    for (size_t i = 0; i < centers.size(); ++i) results[i] = Sphere_Clip_Status(all, centers[i], radii[i]);
    return D3D_OK;
}

}  // namespace platform::video
