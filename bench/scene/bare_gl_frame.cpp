/*
 * Clears the frame, then replays captured draws through the fixed-function GL pipeline.
 * Projection, view and one directional light come from the first draw and the given light. Each
 * draw's render state is compared with the previous draw's and sent to GL only when it changed.
 * The helpers in the anonymous namespace turn captured enum and number states into GL values, and
 * the client arrays enabled before the loop are all disabled at the end.
 */
#include "bare_gl_frame.h"

#include <GL/gl.h>

namespace scene_bench {

namespace {

// Any type not listed falls through to GL_POINTS.
GLenum GL_Primitive(TD3DPrimitiveType type) {
    switch (type) {
        case TD3DPrimitiveType::D3DPT_POINTLIST: return GL_POINTS;
        case TD3DPrimitiveType::D3DPT_LINELIST: return GL_LINES;
        case TD3DPrimitiveType::D3DPT_LINESTRIP: return GL_LINE_STRIP;
        case TD3DPrimitiveType::D3DPT_TRIANGLELIST: return GL_TRIANGLES;
        case TD3DPrimitiveType::D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
        case TD3DPrimitiveType::D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    }
    return GL_POINTS;
}

GLenum GL_Blend(uint32_t b) {
    static const GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                                     GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR,
                                     GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE};
    // Values 1 to 11 index the table from one, so 5 gives GL_SRC_ALPHA; 0 or anything above 11
    // gives GL_ONE.
    return b >= 1 && b <= 11 ? factors[b - 1] : GL_ONE;
}

// Relies on the GL comparison enums running consecutively from GL_NEVER, so 4 gives GL_NEVER + 3,
// which is GL_LEQUAL; out-of-range values give GL_ALWAYS.
GLenum GL_Compare(uint32_t f) { return f >= 1 && f <= 8 ? GL_NEVER + (f - 1) : GL_ALWAYS; }

void Set(GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); }

// World, then view, as one GL model-view matrix.
TD3DMatrix Model_View(const TD3DMatrix& world, const TD3DMatrix& view) {
    // The += accumulation needs a default TD3DMatrix to be all zeros.
    TD3DMatrix out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) out.m[i][j] += world.m[i][k] * view.m[k][j];
    return out;
}

void Material(const TD3DMaterial7& m) {
    const GLfloat diffuse[4] = {m.diffuse.r, m.diffuse.g, m.diffuse.b, m.diffuse.a};
    const GLfloat ambient[4] = {m.ambient.r, m.ambient.g, m.ambient.b, m.ambient.a};
    const GLfloat specular[4] = {m.specular.r, m.specular.g, m.specular.b, m.specular.a};
    const GLfloat emissive[4] = {m.emissive.r, m.emissive.g, m.emissive.b, m.emissive.a};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emissive);
}

}  // namespace

void Draw_Bare_Frame(const std::vector<TCaptured_Draw>& draws, const TD3DLight7& light) {
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no draws only the clear happens, since everything below reads draws.front().
    if (draws.empty()) return;

    glMatrixMode(GL_PROJECTION);
    TD3DMatrix p = draws.front().Projection;  // depth 0..1 to -1..1
    // Column 2 becomes 2z - w: a point on the near plane (z = 0) maps to -w, so -1 after the
    // divide, and one on the far plane (z = w) maps to w, so +1.
    for (int i = 0; i < 4; ++i) p.m[i][2] = 2 * p.m[i][2] - p.m[i][3];
    glLoadMatrixf(&p.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(&draws.front().View.m[0][0]);
    // A w of 0 makes a directional light, and GL wants the direction toward the light, hence the
    // negation.
    const GLfloat direction[4] = {-light.direction.x, -light.direction.y, -light.direction.z, 0};
    const GLfloat diffuse[4] = {light.diffuse.r, light.diffuse.g, light.diffuse.b, 1};
    const GLfloat ambient[4] = {light.ambient.r, light.ambient.g, light.ambient.b, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise front faces, so back-face culling keeps the same faces as the captured frame.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    // Points at the previous draw; while it is null every state is sent.
    const TCaptured_Draw* last = nullptr;
    for (const TCaptured_Draw& d : draws) {
        if (!last || last->Lighting != d.Lighting) Set(GL_LIGHTING, d.Lighting);
        if (!last || last->Pre_Lit != d.Pre_Lit) {
            d.Pre_Lit ? glEnableClientState(GL_COLOR_ARRAY) : glDisableClientState(GL_COLOR_ARRAY);
            // Pre-lit draws supply per-vertex colours instead of normals.
            d.Pre_Lit ? glDisableClientState(GL_NORMAL_ARRAY) : glEnableClientState(GL_NORMAL_ARRAY);
        }
        if (!last || last->Blend != d.Blend) Set(GL_BLEND, d.Blend);
        if (!last || last->Src_Blend != d.Src_Blend || last->Dest_Blend != d.Dest_Blend)
            glBlendFunc(GL_Blend(d.Src_Blend), GL_Blend(d.Dest_Blend));
        if (!last || last->Alpha_Test != d.Alpha_Test) Set(GL_ALPHA_TEST, d.Alpha_Test);
        if (!last || last->Alpha_Ref != d.Alpha_Ref || last->Alpha_Func != d.Alpha_Func)
            glAlphaFunc(GL_Compare(d.Alpha_Func), GLfloat(d.Alpha_Ref) / 255.0f);
        if (!last || last->Z_Write != d.Z_Write) glDepthMask(d.Z_Write ? GL_TRUE : GL_FALSE);
        if (!last || last->Z_Enable != d.Z_Enable) Set(GL_DEPTH_TEST, d.Z_Enable);
        if (!last || last->Texture != d.Texture) {
            glBindTexture(GL_TEXTURE_2D, d.Texture);
            Set(GL_TEXTURE_2D, d.Texture != 0);
        }
        if (d.Lighting && (!last || !(last->Material == d.Material))) Material(d.Material);
        if (!last || last->Ambient != d.Ambient) {
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, each scaled to 0..1,
            // with alpha forced to 1.
            const GLfloat a[4] = {float((d.Ambient >> 16) & 0xFF) / 255, float((d.Ambient >> 8) & 0xFF) / 255,
                                  float(d.Ambient & 0xFF) / 255, 1};
            glLightModelfv(GL_LIGHT_MODEL_AMBIENT, a);
        }
        // The matrix mode is still GL_MODELVIEW from the setup, so this replaces the model-view
        // matrix.
        if (!last || !(last->World == d.World) || !(last->View == d.View)) {
            const TD3DMatrix mv = Model_View(d.World, d.View);
            glLoadMatrixf(&mv.m[0][0]);
        }
        glVertexPointer(3, GL_FLOAT, 0, d.Positions.data());
        glTexCoordPointer(2, GL_FLOAT, 0, d.Tex_Coords.data());
        if (d.Pre_Lit) {
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, d.Colours.data());
        } else {
            glNormalPointer(GL_FLOAT, 0, d.Normals.data());
        }
        // Without indices, Vertex_Count vertices are drawn in order; otherwise the 16-bit index
        // list drives the draw.
        if (d.Indices.empty()) {
            glDrawArrays(GL_Primitive(d.Type), 0, GLsizei(d.Vertex_Count));
        } else {
            glDrawElements(GL_Primitive(d.Type), GLsizei(d.Indices.size()), GL_UNSIGNED_SHORT, d.Indices.data());
        }
        last = &d;
    }
    // Leaves no client array enabled for whatever draws next.
    for (GLenum a : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY}) glDisableClientState(a);
}

}  // namespace scene_bench
