/*
 * Creates the textures, framebuffers and shader programs that the renderer draws with. Both
 * texture constructors go through `makeTexture`, which leaves the new texture bound for the calls
 * that follow it. Programs share one pair of sources, and the defines put ahead of these decide
 * how many masks are sampled and whether the wash is compiled in. The material's matrices and wash
 * are uniforms of a program, so `use` has to run before a draw with another material.
 */
#include "platform/render/gl.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Mask coordinates are worked out for each corner and interpolated, which is exact because
// `pixelToMask` is affine.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform mat3 projection;
varying vec2 pictureUv;
varying vec4 tint;
#if MASKS > 0
uniform mat3 pixelToMask[MASKS];
varying vec2 maskUv[MASKS];
#endif
void main() {
    vec3 pixel = vec3(position, 1.0);
    gl_Position = vec4((projection * pixel).xy, 0.0, 1.0);
    pictureUv = uv;
    tint = color;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) maskUv[i] = (pixelToMask[i] * pixel).xy;
#endif
})";

// Colours are premultiplied, so white at a pixel's own coverage is `vec3(color.a)`, and the wash
// mixes towards that. The two `step` calls give 1 inside a mask and 0 outside it; without them the
// clamped edge texels would stretch on for ever.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float wash;
varying vec2 pictureUv;
varying vec4 tint;
#if MASKS > 0
uniform sampler2D masks[MASKS];
varying vec2 maskUv[MASKS];
#endif
void main() {
    // The bias keeps a picture that is drawn a little smaller than it is from turning soft.
    vec4 color = texture2D(picture, pictureUv, -0.5) * tint;
#if BRIGHTENED
    color.rgb = mix(color.rgb, vec3(color.a), wash);
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        vec2 within = step(0.0, maskUv[i]) * step(maskUv[i], vec2(1.0));
        color *= texture2D(masks[i], maskUv[i]).g * within.x * within.y;
    }
#endif
    gl_FragColor = color;
})";

GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and a texture without them would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Plain OpenGL ES 2 samples sizes that are no power of two only when they are clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Compile errors are not looked at here: they make the link fail, which `Program` checks. Deleting
// the shader only marks it, and it lives on while it is attached.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Column by column, as OpenGL ES 2 demands: x becomes a * x + c * y + tx.
void setMatrix(GLint uniform, const Affine& m) {
    const std::array<GLfloat, 9> columns{m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
    glUniformMatrix3fv(uniform, 1, GL_FALSE, columns.data());
}

}  // namespace

GpuTexture::GpuTexture(const Bitmap& bitmap, bool mipmapped)
    : width(bitmap.width), height(bitmap.height), name(makeTexture(width, height, bitmap.pixels.data())) {
    opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
    if (!mipmapped) return;
    // Works on the bound texture, which is still the one that `makeTexture` has just made.
    glGenerateMipmap(GL_TEXTURE_2D);
    shrinkFilter = GL_LINEAR_MIPMAP_NEAREST;
}

GpuTexture::GpuTexture(int columns, int rows)
    : width(columns), height(rows), name(makeTexture(columns, rows, nullptr)) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

GpuTexture::~GpuTexture() {
    // A picture has framebuffer 0, which OpenGL skips here.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

Program::Program(std::size_t maskCount, bool brightened) : name_(glCreateProgram()) {
    // Each source opens with a line break, and that is what ends the second define.
    const std::string options =
        "#define MASKS " + std::to_string(maskCount) + "\n#define BRIGHTENED " + (brightened ? "1" : "0");
    attachShader(name_, GL_VERTEX_SHADER, options + kVertexShader);
    attachShader(name_, GL_FRAGMENT_SHADER, options + kFragmentShader);
    // Locations take effect at the link, so they must be bound before it. They let one set of
    // vertex pointers serve every program.
    glBindAttribLocation(name_, kPosition, "position");
    glBindAttribLocation(name_, kUv, "uv");
    glBindAttribLocation(name_, kColor, "color");
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string{"the graphics driver refused a shader: "} + log.data());
    }

    // Uniforms are set on the program in use, so this must precede the sampler units below.
    glUseProgram(name_);
    projection_ = glGetUniformLocation(name_, "projection");
    wash_ = glGetUniformLocation(name_, "wash");
    for (std::size_t i = 0; i < maskCount; ++i) {
        const auto element = [&](std::string array) {
            return glGetUniformLocation(name_, array.append("[").append(std::to_string(i)).append("]").c_str());
        };
        masks_[i] = element("pixelToMask");
        // Mask 0 reads unit 1, mask 1 unit 2; `picture` keeps the initial value 0.
        glUniform1i(element("masks"), static_cast<GLint>(i + 1));
    }
}

Program::~Program() { glDeleteProgram(name_); }

void Program::use(const Material& material, const Affine& pixelToClip) const {
    glUseProgram(name_);
    setMatrix(projection_, pixelToClip);
    // However bright, a trace of the picture stays: at this intensity it is half way to white.
    constexpr float kHalfWashed = 0.3f;
    // Brightness 0 gives 0, 0.3 gives 0.5 and 0.9 gives 0.75, so 1 is never reached. Without the
    // wash compiled in, the location is -1 and the call does nothing.
    glUniform1f(wash_, material.brightness / (material.brightness + kHalfWashed));
    for (std::size_t i = 0; i < material.maskCount; ++i) setMatrix(masks_[i], material.masks[i].pixelToUv);
}

}  // namespace engine
