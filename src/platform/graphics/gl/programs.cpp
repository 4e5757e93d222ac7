/*
 * Compiles shader programs on demand from one vertex and one fragment source, switching parts of
 * them on or off with preprocessor defines. A fill is reduced to a set of feature bits, which is
 * also the key under which the linked program is kept, so each combination is linked once.
 * Choosing a program makes it current, and the uniform values are then written into it. All of
 * this, the destructor included, needs the GL context to be current.
 */
#include "platform/graphics/gl/programs.h"

#include <GLES3/gl3.h>

namespace platform::gl {
namespace {

// Bit positions, not masks. `Attach` pairs them by index with `kFeatureNames`, so both lists must
// keep the same order.
enum Feature : unsigned {
  kColorTexture,
  kAlphaTexture,
  kGrey,
  kWave,
  kField,
  kCutoff,
  kSoftClip,
  kMask,
  kBlur,
  kShrunk,
  kOver
};
constexpr std::array kFeatureNames = {"COLOR_TEXTURE", "ALPHA_TEXTURE", "GREY", "WAVE",   "FIELD", "CUTOFF",
                                      "SOFT_CLIP",     "MASK",          "BLUR", "SHRUNK", "OVER"};

// Attribute locations 0 to 3 must match the pointers set up in the `GraphicsDevice` constructor.
// With a target 800 wide, `toDevice` scales x by 2/800 and shifts it by -1, so pixel 400 lands at
// 0, the middle.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec4 toDevice;
out vec2 position;
out vec2 uv;
out vec4 tint;
#if SHRUNK
layout(location = 3) in float cornerShrunk;
flat out float shrunk;
#endif

void main() {
#if SHRUNK
  shrunk = cornerShrunk;
#endif
  position = cornerPosition;
  uv = cornerUv;
  tint = cornerColor;
  gl_Position = vec4(cornerPosition * toDevice.xy + toDevice.zw, 0.0, 1.0);
})";

// Colours have alpha multiplied in, so the soft clip and the mask scale all four channels. The
// cutoff comes last, so that pixels faded out by either are discarded and leave no mark in the
// stencil. The blur weights add up to 1 (0.2042 + 2 × 0.3979), which keeps brightness unchanged.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture, maskPicture;
uniform float cutoff;
uniform vec3 parameters;
uniform vec4 outline, clip, maskUv, over;
uniform vec2 clipSoftness, blurStep;
uniform mat3x2 toUnitSquare;
in vec2 position;
in vec2 uv;
in vec4 tint;
#if SHRUNK
flat in float shrunk;
#endif
out vec4 result;

vec4 Sample() {
  vec2 at = uv;
#if WAVE
  at.x += sin(parameters.x + uv.y * parameters.y) * parameters.z;
#endif
#if BLUR
  const float weights[5] = float[](0.2042, 0.1802, 0.1238, 0.0663, 0.0276);
  vec4 sum = texture(picture, at) * weights[0];
  for (int i = 1; i < 5; ++i) {
    sum += (texture(picture, at + blurStep * float(i)) + texture(picture, at - blurStep * float(i))) * weights[i];
  }
  return sum;
#elif SHRUNK
  // Only some triangles of the batch are drawn small; the choice is the same across each, so the derivatives hold.
  vec2 a = (dFdx(uv) + dFdy(uv)) * 0.25, b = (dFdx(uv) - dFdy(uv)) * 0.25;
  if (shrunk < 0.5) return texture(picture, at);
  return (texture(picture, at + a) + texture(picture, at - a) + texture(picture, at + b) + texture(picture, at - b)) * 0.25;
#elif COLOR_TEXTURE
  return texture(picture, at);
#elif ALPHA_TEXTURE
  return texture(picture, at).rrrr;
#else
  return vec4(1.0);
#endif
}

void main() {
#if FIELD
  float depth = Sample().a - 0.5 + parameters.x;
  float ramp = max(length(vec2(dFdx(depth), dFdy(depth))), 0.001) + parameters.z;
  float face = clamp(depth / ramp + 0.5, 0.0, 1.0);
  float whole = clamp((depth + parameters.y) / ramp + 0.5, 0.0, 1.0);
  result = tint * face + outline * (tint.a * (whole - face));
#else
  result = Sample() * tint;
#endif
#if OVER
  result = over + result * (1.0 - over.a);
#endif
#if GREY
  result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if SOFT_CLIP
  vec2 inside = clamp(min(position - clip.xy, clip.zw - position) / max(clipSoftness, 0.001), 0.0, 1.0);
  result *= inside.x * inside.y;
#endif
#if MASK
  vec2 onMask = toUnitSquare * vec3(position, 1.0);
  result *= texture(maskPicture, mix(maskUv.xy, maskUv.zw, onMask)).a * float(onMask == clamp(onMask, 0.0, 1.0));
#endif
#if CUTOFF
  if (result.a < cutoff) discard;
#endif
})";

// A clip without softness sets no bit, since the scissor cuts it. `kBlur` is never set here; only
// `UseBlur` asks for it. A colour picture gives 1, and drawn small it gives 1 + 512 = 513.
unsigned FeaturesOf(const Fill& fill) {
  const bool oneByte = fill.texture && fill.texture->GetKind() == Texture::Kind::Alpha;
  const bool marks = fill.stencil == Fill::Stencil::Mark;
  return (fill.texture && !oneByte) << kColorTexture | oneByte << kAlphaTexture |
         (fill.effect == Fill::Effect::Grey) << kGrey | (fill.effect == Fill::Effect::Wave) << kWave |
         (fill.effect == Fill::Effect::DistanceField) << kField | marks << kCutoff |
         (fill.clip && fill.clipSoftness != glm::vec2(0)) << kSoftClip | (fill.mask.texture != nullptr) << kMask |
         fill.shrunk << kShrunk | (fill.over != glm::vec4(0)) << kOver;
}

void Attach(GLuint program, GLenum stage, unsigned features, const char* body) {
  // The version directive has to come first in the source, so the bodies leave it out.
  std::string source = "#version 300 es\n";
  for (size_t i = 0; i < kFeatureNames.size(); ++i) {
    // Features that are off are still defined, as 0: GLSL ES rejects an undefined name in `#if`.
    source += fmt::format("#define {} {}\n", kFeatureNames[i], features >> i & 1);
  }
  const std::array parts = {source.c_str(), body};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only flags the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

GLuint Link(unsigned features) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, features, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, features, kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Compile status is not queried, so a shader that failed to compile shows up here as a failed
  // link.
  if (linked) return program;

  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
}

}  // namespace

Programs::~Programs() {
  for (const auto& [features, program] : programs) glDeleteProgram(program.name);
}

const Programs::Program& Programs::Select(unsigned features) {
  // References into a `std::map` survive later insertions, so the returned program stays valid.
  if (const auto found = programs.find(features); found != programs.end()) {
    glUseProgram(found->second.name);
    return found->second;
  }
  const GLuint name = Link(features);
  const auto at = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
  glUseProgram(name);
  // Sampler values are stored in the program, so once is enough. `DrawBatch` binds the mask to
  // unit 1; `picture` keeps the default, unit 0.
  glUniform1i(at("maskPicture"), 1);
  // Uniforms that this variant lacks get location -1, which GL silently ignores on writing. The
  // order follows the fields of `Program`.
  return programs[features] = {name,          at("toDevice"), at("cutoff"),       at("parameters"),
                               at("outline"), at("clip"),     at("clipSoftness"), at("toUnitSquare"),
                               at("maskUv"),  at("blurStep"), at("over")};
}

// A program keeps its uniform values between uses, so whatever the chosen variant reads must be
// written again for each fill.
void Programs::Use(const Fill& fill, glm::vec4 toDevice) {
  const Program& program = Select(FeaturesOf(fill));
  glUniform4fv(program.toDevice, 1, &toDevice.x);
  glUniform1f(program.cutoff, fill.cutoff);
  glUniform3fv(program.parameters, 1, &fill.parameters.x);
  glUniform4fv(program.outline, 1, &fill.outline.x);
  if (fill.clip) {
    glUniform4fv(program.clip, 1, &fill.clip->x);
    glUniform2fv(program.clipSoftness, 1, &fill.clipSoftness.x);
  }
  if (fill.over != glm::vec4(0)) glUniform4fv(program.over, 1, &fill.over.x);
  if (fill.mask.texture) {
    glUniformMatrix3x2fv(program.toUnitSquare, 1, GL_FALSE, &fill.mask.toUnitSquare[0].x);
    glUniform4fv(program.maskUv, 1, &fill.mask.uv.x);
  }
}

void Programs::UseBlur(glm::vec2 step) {
  const Program& program = Select(1 << kBlur);
  // Scale 1 and shift 0 pass the corners through unchanged.
  glUniform4f(program.toDevice, 1, 1, 0, 0);
  glUniform2fv(program.blurStep, 1, &step.x);
}

}  // namespace platform::gl
