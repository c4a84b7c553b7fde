// Owners of OpenGL ES objects. Private to the engine: include it from .cpp files and engine-private headers only.
// Each needs the surface's context from its construction to its end.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "base/math.h"
#include "engine/render/draw_stats.h"

namespace Velmora::Gl {

/// Whether the current context draws on the processor rather than on a graphics card.
bool IsSoftwareRasteriser();

class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Id() const { return id; }

protected:
    GLuint id = 0;
};

class Program : public Handle {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const;
    /// These need the program to be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;
};

class Buffer : public Handle {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);
    ~Buffer();

    void Bind() const;
    /// Binds the buffer and replaces its contents.
    void Upload(const void* bytes, size_t size, GLenum usage = GL_STREAM_DRAW);
    template <class List>
    void Upload(const List& list, GLenum usage = GL_STREAM_DRAW) {
        Upload(list.data(), list.size() * sizeof(*list.data()), usage);
    }

private:
    GLenum target;
};

class VertexArray : public Handle {
public:
    VertexArray();
    ~VertexArray();

    void Bind() const;
};

/// Feeds an attribute of the bound vertex array from the bound buffer. Integer types arrive as 0..1 or -1..1.
void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, GLuint divisor = 0);

class Texture : public Handle {
public:
    /// Linear filtering, clamped edges, undefined contents. `format` is a sized one, such as GL_RGBA8 or GL_R8.
    Texture(Vec2Int size, GLenum format, int levels = 1);
    ~Texture();

    void Bind(int unit = 0) const;
    /// Tightly packed bytes, for GL_RGBA8 and GL_R8 textures, into one level of detail.
    void Write(Vec2Int corner, Vec2Int extent, const void* pixels, int level = 0);
    Vec2Int Size() const { return size; }

private:
    Vec2Int size;
    GLenum format;
};

class Renderbuffer : public Handle {
public:
    Renderbuffer(Vec2Int size, GLenum format, int samples = 0);
    ~Renderbuffer();
};

/// Where a finished picture is drawn: a rectangle of one of our framebuffers, or of the window's own (number 0).
struct PictureTarget {
    GLuint framebuffer = 0;
    Vec2Int corner{0};
    Vec2Int size{0};

    /// Also makes the viewport the rectangle.
    void Bind() const;
};

class Framebuffer : public Handle {
public:
    Framebuffer();
    ~Framebuffer();

    /// Also makes the viewport cover `size`.
    void Bind(Vec2Int size) const;
    PictureTarget Whole(Vec2Int size) const { return {id, {0, 0}, size}; }
    /// Copies `size` of the colours to `corner` of the bound framebuffer.
    void CopyToBound(Vec2Int size, Vec2Int corner) const;
    void Attach(GLenum point, const Renderbuffer& buffer);
    void Attach(GLenum point, const Texture& texture);
};

/// Triangle draws that count themselves. Indices are 32 bits, and `first` counts vertices or indices.
void DrawArrays(DrawStats& stats, size_t first, size_t count);
void DrawElements(DrawStats& stats, size_t first, size_t count, size_t instances = 1);

}  // namespace Velmora::Gl
