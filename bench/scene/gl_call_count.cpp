// Counts the GL calls of the program: the link sends every call of these functions here first
// (-Wl,--wrap), and each wrapper counts one call and passes it on. Generated from GL/gl.h for the
// functions the GL display and the bare loop use.
#include <GL/gl.h>

#include "gl_call_count.h"

namespace scene_bench {
// One counter for the whole program, never reset. Readers take the difference before and after the
// code they measure.
uint64_t GL_Calls = 0;
}  // namespace scene_bench

extern "C" {

// Only declared. With -Wl,--wrap=glAlphaFunc, the linker binds __real_glAlphaFunc to the library's
// glAlphaFunc and sends the program's calls to __wrap_glAlphaFunc. extern "C" keeps the names
// unmangled so the linker finds them. Each function below follows this pattern.
void __real_glAlphaFunc(GLenum func, GLclampf ref);
// The count is taken before forwarding, so the call counts whatever GL then does with it.
void __wrap_glAlphaFunc(GLenum func, GLclampf ref) {
    ++scene_bench::GL_Calls;
    __real_glAlphaFunc(func, ref);
}
void __real_glBegin(GLenum mode);
// In immediate mode every call counts. A quad of glBegin, four glTexCoord2f and glVertex2f pairs
// and glEnd adds 10.
void __wrap_glBegin(GLenum mode) {
    ++scene_bench::GL_Calls;
    __real_glBegin(mode);
}
void __real_glBindTexture(GLenum target, GLuint texture);
void __wrap_glBindTexture(GLenum target, GLuint texture) {
    ++scene_bench::GL_Calls;
    __real_glBindTexture(target, texture);
}
void __real_glBlendFunc(GLenum sfactor, GLenum dfactor);
void __wrap_glBlendFunc(GLenum sfactor, GLenum dfactor) {
    ++scene_bench::GL_Calls;
    __real_glBlendFunc(sfactor, dfactor);
}
void __real_glClear(GLbitfield mask);
// One call, whatever bits the mask holds.
void __wrap_glClear(GLbitfield mask) {
    ++scene_bench::GL_Calls;
    __real_glClear(mask);
}
void __real_glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void __wrap_glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    ++scene_bench::GL_Calls;
    __real_glClearColor(red, green, blue, alpha);
}
void __real_glClearDepth(GLclampd depth);
void __wrap_glClearDepth(GLclampd depth) {
    ++scene_bench::GL_Calls;
    __real_glClearDepth(depth);
}
void __real_glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void __wrap_glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    ++scene_bench::GL_Calls;
    __real_glColor4f(red, green, blue, alpha);
}
void __real_glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void __wrap_glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    ++scene_bench::GL_Calls;
    __real_glColorMask(red, green, blue, alpha);
}
void __real_glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *ptr);
void __wrap_glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *ptr) {
    ++scene_bench::GL_Calls;
    __real_glColorPointer(size, type, stride, ptr);
}
void __real_glCullFace(GLenum mode);
void __wrap_glCullFace(GLenum mode) {
    ++scene_bench::GL_Calls;
    __real_glCullFace(mode);
}
void __real_glDeleteTextures(GLsizei n, const GLuint *textures);
void __wrap_glDeleteTextures(GLsizei n, const GLuint *textures) {
    ++scene_bench::GL_Calls;
    __real_glDeleteTextures(n, textures);
}
void __real_glDepthFunc(GLenum func);
void __wrap_glDepthFunc(GLenum func) {
    ++scene_bench::GL_Calls;
    __real_glDepthFunc(func);
}
void __real_glDepthMask(GLboolean flag);
void __wrap_glDepthMask(GLboolean flag) {
    ++scene_bench::GL_Calls;
    __real_glDepthMask(flag);
}
void __real_glDepthRange(GLclampd near_val, GLclampd far_val);
void __wrap_glDepthRange(GLclampd near_val, GLclampd far_val) {
    ++scene_bench::GL_Calls;
    __real_glDepthRange(near_val, far_val);
}
void __real_glDisable(GLenum cap);
void __wrap_glDisable(GLenum cap) {
    ++scene_bench::GL_Calls;
    __real_glDisable(cap);
}
void __real_glDisableClientState(GLenum cap);
void __wrap_glDisableClientState(GLenum cap) {
    ++scene_bench::GL_Calls;
    __real_glDisableClientState(cap);
}
void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
// One call, however many vertices are drawn: 3000 vertices count the same as one glVertex2f.
void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++scene_bench::GL_Calls;
    __real_glDrawArrays(mode, first, count);
}
void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices);
void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices) {
    ++scene_bench::GL_Calls;
    __real_glDrawElements(mode, count, type, indices);
}
void __real_glEnable(GLenum cap);
void __wrap_glEnable(GLenum cap) {
    ++scene_bench::GL_Calls;
    __real_glEnable(cap);
}
void __real_glEnableClientState(GLenum cap);
void __wrap_glEnableClientState(GLenum cap) {
    ++scene_bench::GL_Calls;
    __real_glEnableClientState(cap);
}
void __real_glEnd(void);
void __wrap_glEnd(void) {
    ++scene_bench::GL_Calls;
    __real_glEnd();
}
void __real_glFinish(void);
// The scene benchmarks call this once per iteration, so their per-frame gl_calls include 1 for it.
// The setup's frame_gl_calls includes it as well.
void __wrap_glFinish(void) {
    ++scene_bench::GL_Calls;
    __real_glFinish();
}
void __real_glFlush(void);
void __wrap_glFlush(void) {
    ++scene_bench::GL_Calls;
    __real_glFlush();
}
void __real_glFrontFace(GLenum mode);
void __wrap_glFrontFace(GLenum mode) {
    ++scene_bench::GL_Calls;
    __real_glFrontFace(mode);
}
void __real_glGenTextures(GLsizei n, GLuint *textures);
void __wrap_glGenTextures(GLsizei n, GLuint *textures) {
    ++scene_bench::GL_Calls;
    __real_glGenTextures(n, textures);
}
GLenum __real_glGetError(void);
// Queries count like any other call, and the result is passed back unchanged.
GLenum __wrap_glGetError(void) {
    ++scene_bench::GL_Calls;
    return __real_glGetError();
}
void __real_glGetIntegerv(GLenum pname, GLint *params);
void __wrap_glGetIntegerv(GLenum pname, GLint *params) {
    ++scene_bench::GL_Calls;
    __real_glGetIntegerv(pname, params);
}
const GLubyte * __real_glGetString(GLenum name);
// The pointer from GL is returned as it is.
const GLubyte * __wrap_glGetString(GLenum name) {
    ++scene_bench::GL_Calls;
    return __real_glGetString(name);
}
void __real_glLightModelfv(GLenum pname, const GLfloat *params);
void __wrap_glLightModelfv(GLenum pname, const GLfloat *params) {
    ++scene_bench::GL_Calls;
    __real_glLightModelfv(pname, params);
}
void __real_glLightModeli(GLenum pname, GLint param);
void __wrap_glLightModeli(GLenum pname, GLint param) {
    ++scene_bench::GL_Calls;
    __real_glLightModeli(pname, param);
}
void __real_glLightf(GLenum light, GLenum pname, GLfloat param);
void __wrap_glLightf(GLenum light, GLenum pname, GLfloat param) {
    ++scene_bench::GL_Calls;
    __real_glLightf(light, pname, param);
}
void __real_glLightfv(GLenum light, GLenum pname, const GLfloat *params);
void __wrap_glLightfv(GLenum light, GLenum pname, const GLfloat *params) {
    ++scene_bench::GL_Calls;
    __real_glLightfv(light, pname, params);
}
void __real_glLoadIdentity(void);
void __wrap_glLoadIdentity(void) {
    ++scene_bench::GL_Calls;
    __real_glLoadIdentity();
}
void __real_glLoadMatrixf(const GLfloat *m);
void __wrap_glLoadMatrixf(const GLfloat *m) {
    ++scene_bench::GL_Calls;
    __real_glLoadMatrixf(m);
}
void __real_glMaterialf(GLenum face, GLenum pname, GLfloat param);
void __wrap_glMaterialf(GLenum face, GLenum pname, GLfloat param) {
    ++scene_bench::GL_Calls;
    __real_glMaterialf(face, pname, param);
}
void __real_glMaterialfv(GLenum face, GLenum pname, const GLfloat *params);
void __wrap_glMaterialfv(GLenum face, GLenum pname, const GLfloat *params) {
    ++scene_bench::GL_Calls;
    __real_glMaterialfv(face, pname, params);
}
void __real_glMatrixMode(GLenum mode);
void __wrap_glMatrixMode(GLenum mode) {
    ++scene_bench::GL_Calls;
    __real_glMatrixMode(mode);
}
void __real_glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz);
void __wrap_glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) {
    ++scene_bench::GL_Calls;
    __real_glNormal3f(nx, ny, nz);
}
void __real_glNormalPointer(GLenum type, GLsizei stride, const GLvoid *ptr);
void __wrap_glNormalPointer(GLenum type, GLsizei stride, const GLvoid *ptr) {
    ++scene_bench::GL_Calls;
    __real_glNormalPointer(type, stride, ptr);
}
void __real_glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val, GLdouble far_val);
void __wrap_glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val, GLdouble far_val) {
    ++scene_bench::GL_Calls;
    __real_glOrtho(left, right, bottom, top, near_val, far_val);
}
void __real_glPixelStorei(GLenum pname, GLint param);
void __wrap_glPixelStorei(GLenum pname, GLint param) {
    ++scene_bench::GL_Calls;
    __real_glPixelStorei(pname, param);
}
void __real_glPolygonMode(GLenum face, GLenum mode);
void __wrap_glPolygonMode(GLenum face, GLenum mode) {
    ++scene_bench::GL_Calls;
    __real_glPolygonMode(face, mode);
}
void __real_glPopAttrib(void);
void __wrap_glPopAttrib(void) {
    ++scene_bench::GL_Calls;
    __real_glPopAttrib();
}
void __real_glPopMatrix(void);
void __wrap_glPopMatrix(void) {
    ++scene_bench::GL_Calls;
    __real_glPopMatrix();
}
void __real_glPushAttrib(GLbitfield mask);
// Pushing and popping each count one, whatever the mask covers.
void __wrap_glPushAttrib(GLbitfield mask) {
    ++scene_bench::GL_Calls;
    __real_glPushAttrib(mask);
}
void __real_glPushMatrix(void);
void __wrap_glPushMatrix(void) {
    ++scene_bench::GL_Calls;
    __real_glPushMatrix();
}
void __real_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels);
void __wrap_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels) {
    ++scene_bench::GL_Calls;
    __real_glReadPixels(x, y, width, height, format, type, pixels);
}
void __real_glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void __wrap_glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    ++scene_bench::GL_Calls;
    __real_glScissor(x, y, width, height);
}
void __real_glShadeModel(GLenum mode);
void __wrap_glShadeModel(GLenum mode) {
    ++scene_bench::GL_Calls;
    __real_glShadeModel(mode);
}
void __real_glTexCoord2f(GLfloat s, GLfloat t);
void __wrap_glTexCoord2f(GLfloat s, GLfloat t) {
    ++scene_bench::GL_Calls;
    __real_glTexCoord2f(s, t);
}
void __real_glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *ptr);
void __wrap_glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *ptr) {
    ++scene_bench::GL_Calls;
    __real_glTexCoordPointer(size, type, stride, ptr);
}
void __real_glTexEnvi(GLenum target, GLenum pname, GLint param);
void __wrap_glTexEnvi(GLenum target, GLenum pname, GLint param) {
    ++scene_bench::GL_Calls;
    __real_glTexEnvi(target, pname, param);
}
void __real_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels);
// One call, whatever the texture size. Uploads in a warm-up frame add to the count, not to any
// byte tally.
void __wrap_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels) {
    ++scene_bench::GL_Calls;
    __real_glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
void __real_glTexParameteri(GLenum target, GLenum pname, GLint param);
void __wrap_glTexParameteri(GLenum target, GLenum pname, GLint param) {
    ++scene_bench::GL_Calls;
    __real_glTexParameteri(target, pname, param);
}
void __real_glVertex2f(GLfloat x, GLfloat y);
// Only the functions listed here are counted. Any other GL function goes straight to GL, as do
// calls that do not pass through the program's linked references.
void __wrap_glVertex2f(GLfloat x, GLfloat y) {
    ++scene_bench::GL_Calls;
    __real_glVertex2f(x, y);
}
void __real_glVertex2i(GLint x, GLint y);
void __wrap_glVertex2i(GLint x, GLint y) {
    ++scene_bench::GL_Calls;
    __real_glVertex2i(x, y);
}
void __real_glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *ptr);
void __wrap_glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *ptr) {
    ++scene_bench::GL_Calls;
    __real_glVertexPointer(size, type, stride, ptr);
}
void __real_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    ++scene_bench::GL_Calls;
    __real_glViewport(x, y, width, height);
}

}  // extern "C"
