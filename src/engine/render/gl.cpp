/*
 * Wraps OpenGL ES objects in classes whose constructors make them and whose destructors delete
 * them, so both need the context to be current. Binding is state of the context: uploads, texture
 * writes and attachments bind their object and leave it bound. The draw functions use whatever
 * program, vertex array and framebuffer are bound by then, and add their cost to the caller's
 * `DrawStats`.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <string>

namespace Velmora::Gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
    // The version has to be the first line of a shader, so callers pass bodies without one and may
    // begin them with their own defines.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("A shader did not compile: {}", log));
}

}  // namespace

// Needs a current context. The renderer's name may hold more than the rasteriser's, so each known
// name is searched for within it, and case matters.
bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

// Throws with the driver's log, cut to fit the buffer, if either stage does not compile or the two
// do not link. A constructed program is therefore one that linked.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[2048] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("A shader did not link: {}", log));
}

Program::~Program() { glDeleteProgram(id); }
void Program::Use() const { glUseProgram(id); }
// Each `Set` writes to the program in use, so `Use` has to come first. A uniform that the linked
// program lacks has location -1, which GL ignores without an error, so variants of a shader can
// share the same calls.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(id, uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(id, uniform), value); }
void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
void Program::Set(const char* uniform, const Mat4& value) const {
    // Not transposed, as glm and GL both store matrices by column.
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, &value[0].x);
}

Buffer::Buffer(GLenum target) : target(target) { glGenBuffers(1, &id); }
Buffer::~Buffer() { glDeleteBuffers(1, &id); }
void Buffer::Bind() const { glBindBuffer(target, id); }

// Replaces the whole storage, whatever its size was before. An index buffer bound here also
// becomes that of the vertex array bound at the time.
void Buffer::Upload(const void* bytes, size_t size, GLenum usage) {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(size), bytes, usage);
}

VertexArray::VertexArray() { glGenVertexArrays(1, &id); }
VertexArray::~VertexArray() { glDeleteVertexArrays(1, &id); }
void VertexArray::Bind() const { glBindVertexArray(id); }

// Reads from the array buffer bound now and is recorded in the vertex array bound now, so both
// have to be bound before. Types other than float are normalised: an unsigned byte of 255 reaches
// the shader as 1. A divisor of 0 steps per vertex, and 1 per instance.
void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

Texture::Texture(Vec2Int size, GLenum format, int levels) : size(size), format(format) {
    glGenTextures(1, &id);
    Bind();
    // The storage is immutable: size, format and levels are fixed from here on, and only pixels
    // change. No level has defined content until it is written or drawn into.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

// Leaves `unit` active, so later texture calls act on that unit.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::Write(Vec2Int corner, Vec2Int extent, const void* pixels, int level) {
    Bind();
    // Rows are packed tightly. By default GL expects each to start at a multiple of 4 bytes, and
    // would read a GL_R8 row of 5 pixels as 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, extent.x, extent.y, format == GL_R8 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

Renderbuffer::Renderbuffer(Vec2Int size, GLenum format, int samples) {
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    // With 0 samples this is the same as ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

Renderbuffer::~Renderbuffer() { glDeleteRenderbuffers(1, &id); }

void PictureTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

Framebuffer::Framebuffer() { glGenFramebuffers(1, &id); }
Framebuffer::~Framebuffer() { glDeleteFramebuffers(1, &id); }

void Framebuffer::Bind(Vec2Int size) const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

// Binds itself for reading alone, so the target stays whichever framebuffer was bound for drawing.
// The size is the same on both sides, so nothing is scaled. A scissor test left on would clip the
// copy.
void Framebuffer::CopyToBound(Vec2Int size, Vec2Int corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::Attach(GLenum point, const Renderbuffer& buffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.Id());
}

void Framebuffer::Attach(GLenum point, const Texture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture.Id(), 0);
}

void DrawArrays(DrawStats& stats, size_t first, size_t count) {
    if (count == 0) return;
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    stats.calls++;
    stats.triangles += static_cast<int>(count / 3);
}

// `first` counts indices, while GL wants bytes: 6 becomes 24. All instances are one call, but each
// adds its triangles: 36 indices and 10 instances count as 120. Empty draws are skipped and not
// counted.
void DrawElements(DrawStats& stats, size_t first, size_t count, size_t instances) {
    if (count == 0 || instances == 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(uint32_t)), static_cast<GLsizei>(instances));
    stats.calls++;
    stats.triangles += static_cast<int>(count / 3 * instances);
}

}  // namespace Velmora::Gl
