#pragma once

#include <map>

#include "engine/math/matrix.h"
#include "engine/scene/asset.h"

namespace engine {

/// Where in a frame a material is drawn: low numbers first, and beyond `LastOpaque` from back to front.
struct RenderQueue {
    static constexpr int ShadersOwn = -1;
    static constexpr int Opaque = 2000;
    static constexpr int Cutout = 2450;
    static constexpr int LastOpaque = 2500;
    static constexpr int Transparent = 3000;
};

/// A .glsl file: how a surface is drawn, and the properties that materials may set. docs/drawing.md has the form.
class Shader : public Asset {
public:
    /// "Standard" is content/common/shaders/standard.glsl, and "UI/Circle Hole" is ui/circle_hole.glsl there.
    /// Throws, naming the file, when there is none.
    static Ref<Shader> Find(std::string_view name);
    /// The same, empty when there is none.
    static Ref<Shader> TryFind(std::string_view name);

    /// Throws for a property line that cannot be read.
    void SetSource(std::string source);
    const std::string& Source() const { return _source; }

    /// What a property is until a material sets it; null when the shader declares no such number, vector or colour.
    const Vector4* FindDefault(std::string_view property) const;

private:
    std::string _source;
    std::map<std::string, Vector4, std::less<>> _defaults;

    ENGINE_CLASS(Shader, Asset)
};

}  // namespace engine
