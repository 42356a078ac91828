/*
 * Builds an OpenGL program from a shader's source and loads a material's values into it for
 * drawing. Building puts the source inside the shared frame text, compiles that for both stages,
 * links, and lists the uniforms that materials fill. Use then walks this list on each call,
 * setting values and binding textures. If building fails, the program stays marked unusable and
 * Use returns false without touching the context.
 */
#include "engine/render/internal/shader_program.h"

#include "engine/render/internal/render_target.h"

namespace engine {
namespace {

constexpr std::string_view SourceMark = "#pragma shader";
constexpr std::string_view PlacementSuffix = "_ST";

/// Throws with the compiler's own words unless the step went well.
template <auto getStatus, auto getLog>
void RequireSuccess(GLuint object, GLenum status, const Shader& shader) {
    GLint isDone = GL_FALSE;
    getStatus(object, status, &isDone);
    if (isDone) return;
    // A longer log is cut to 2047 characters and the closing null.
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw ContentError(shader.Path() + ".glsl", std::string(Trim(log.data())));
}

// Stands in for a texture that is not given: multiplying by white changes nothing. It is made at
// first use, and again if the reference has come to test false.
const Texture& WhiteTexture() {
    static Ref<Texture> white;
    if (!white) {
        white = CreateAsset<Texture>();
        white->Fill(Color::White);
    }
    return *white;
}

}  // namespace

ShaderProgram::ShaderProgram(const Shader& shader, const std::string& definitions) {
    Guarded(&shader, "Drawing", [&] { Build(shader, definitions); });
}

void ShaderProgram::Build(const Shader& shader, const std::string& definitions) {
    // The mark in the frame text is where the shader's own source goes. Numbering restarts there,
    // so compiler messages count lines as the shader's file does.
    const std::string body =
        ReplaceAll(Shader::Find("Include/Frame")->Source(), SourceMark, "#line 1\n" + shader.Source());
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The version line must come first in GLSL, so the definitions can only follow it. Both
        // stages get the same body, which can tell them apart by VERTEX and FRAGMENT.
        const char* const pieces[] = {"#version 300 es\n",
                                      kind == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                                      definitions.c_str(), body.c_str()};
        const GLuint stage = glCreateShader(kind);
        glAttachShader(_program, stage);
        // It lasts as long as the program does.
        glDeleteShader(stage);
        glShaderSource(stage, std::size(pieces), pieces, nullptr);
        glCompileShader(stage);
        RequireSuccess<glGetShaderiv, glGetShaderInfoLog>(stage, GL_COMPILE_STATUS, shader);
    }
    glLinkProgram(_program);
    RequireSuccess<glGetProgramiv, glGetProgramInfoLog>(_program, GL_LINK_STATUS, shader);
    // Setting a uniform acts on the program in use, so this comes first. The two units are fixed,
    // so once is enough; a shader without one of these samplers yields location -1, which OpenGL
    // ignores.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "uShadowMap"), ShadowMap::Unit);
    glUniform1i(glGetUniformLocation(_program, "uCameraDepth"), RenderTarget::DepthUnit);
    FindProperties();
    _isUsable = true;
}

void ShaderProgram::FindProperties() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> buffer{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, buffer.size(), nullptr, &length, &type, buffer.data());
        std::string_view name = buffer.data();
        // Names such as uShadowMap are passed over, so no material can set them.
        if (!name.starts_with('_')) continue;
        const bool isPlacement = name.ends_with(PlacementSuffix);
        // Only the view gets shorter; the buffer keeps the full name for the lookup below.
        // "_MainTex_ST" is listed as "_MainTex", with the location of "_MainTex_ST".
        if (isPlacement) name.remove_suffix(PlacementSuffix.size());
        _properties.push_back({std::string(name), type, glGetUniformLocation(_program, buffer.data()), isPlacement});
    }
}

bool ShaderProgram::Use(const Material& material, const Texture* mainTexture, GpuCache<GpuTexture>& textures) const {
    if (!_isUsable) return false;
    glUseProgram(_program);
    // Unit 0 is left to the picture that a filter reads.
    int unit = 1;
    for (const Property& property : _properties) {
        if (property.Type != GL_SAMPLER_2D) {
            SetValue(property, material);
            continue;
        }
        // The main texture comes from the caller alone; one set in the material under that name is
        // not consulted.
        const Texture* given = property.Name == "_MainTex" ? mainTexture : material.GetTexture(property.Name).Get();
        const Texture& texture = given ? *given : WhiteTexture();
        // The unit must be active before Bind, which binds to the active one. Units 14 and 15
        // belong to the camera depth and the shadow map, which leaves 1 to 13 for these.
        glActiveTexture(GL_TEXTURE0 + unit);
        textures[texture].Bind(texture);
        glUniform1i(property.Location, unit++);
    }
    return true;
}

void ShaderProgram::SetValue(const Property& property, const Material& material) {
    if (property.IsPlacement) {
        const Vector2 tiling = material.GetTextureScale(property.Name);
        const Vector2 offset = material.GetTextureOffset(property.Name);
        return glUniform4f(property.Location, tiling.x, tiling.y, offset.x, offset.y);
    }
    if (property.Type == GL_FLOAT_MAT4) {
        const Matrix4 matrix = material.GetMatrix(property.Name);
        // Passes sixteen floats column by column, the order OpenGL takes without transposing.
        return glUniformMatrix4fv(property.Location, 1, GL_FALSE, &matrix.Columns[0].x);
    }
    const auto [x, y, z, w] = material.GetVector(property.Name);
    switch (property.Type) {
        case GL_FLOAT: return glUniform1f(property.Location, x);
        case GL_FLOAT_VEC2: return glUniform2f(property.Location, x, y);
        case GL_FLOAT_VEC3: return glUniform3f(property.Location, x, y, z);
        case GL_FLOAT_VEC4: return glUniform4f(property.Location, x, y, z, w);
        // Other types are sent as an integer, rounded so that 2.9999 arrives as 3 and not 2.
        default: return glUniform1i(property.Location, RoundToInt(x));
    }
}

}  // namespace engine
