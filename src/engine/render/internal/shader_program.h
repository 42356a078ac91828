#pragma once

#include "engine/render/internal/gpu_assets.h"
#include "engine/render/material.h"

namespace engine {

/// A shader compiled with one set of keywords.
class ShaderProgram {
public:
    /// `definitions` stands before the source. A shader that does not compile is logged, with its file.
    ShaderProgram(const Shader& shader, const std::string& definitions);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() { glDeleteProgram(_program); }

    /// Makes it current, with the material's values. False for a broken one.
    bool Use(const Material& material, const Texture* mainTexture, GpuCache<GpuTexture>& textures) const;

private:
    /// A uniform that materials fill.
    struct Property {
        std::string Name;
        GLenum Type;
        GLint Location;
        /// The uniform is "<Name>_ST": the tiling and offset of that texture.
        bool IsPlacement;
    };

    void Build(const Shader& shader, const std::string& definitions);
    void FindProperties();
    static void SetValue(const Property& property, const Material& material);

    GLuint _program = glCreateProgram();
    bool _isUsable = false;
    std::vector<Property> _properties;
};

}  // namespace engine
