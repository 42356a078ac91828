#include "engine/render/shader.h"

#include <bit>

#include "engine/reflect/json.h"

namespace engine {
namespace {

constexpr std::string_view PropertyMark = "#pragma property ";
constexpr std::string_view BlendedMark = "#pragma blended";
constexpr std::pair<const char*, Vector4> BlendedDefaults[] = {
    {"_Queue", {RenderQueue::Transparent}}, {"_SrcBlend", {5}}, {"_DstBlend", {10}}, {"_ZWrite", {0}}, {"_Cull", {0}}};

/// The shipped shaders are a few kilobytes.
constexpr std::uintmax_t LargestShader = 1 << 20;

const AssetImporter shaderImporter(".glsl", LargestShader, [](std::string bytes) -> std::unique_ptr<Asset> {
    auto shader = std::make_unique<Shader>();
    shader->SetSource(std::move(bytes));
    return shader;
});

char ToFileNameCharacter(char character) {
    if (character >= 'A' && character <= 'Z') return static_cast<char>(character - 'A' + 'a');
    return character == ' ' ? '_' : character;
}

/// Where content keeps the shader of that name.
std::string FileOf(std::string_view name) {
    // The path has no extension; `Find` adds one just for its error message.
    std::string file = "common/shaders/";
    std::ranges::transform(name, std::back_inserter(file), ToFileNameCharacter);
    return file;
}

Vector4 ReadDefault(const Value& value) {
    // A lone number goes into the first component. The cast compiles only while `Items` is exactly
    // as large as a `Vector4`.
    return value.IsNumber() ? Vector4{value.AsFloat()} : std::bit_cast<Vector4>(value.AsFloats(2, 4).Items);
}

}  // namespace

ENGINE_DESCRIBE(Shader)

Ref<Shader> Shader::Find(std::string_view name) {
    const std::string file = FileOf(name);
    if (!Content::Exists(file)) throw ContentError(file + ".glsl", Format("there is no shader {0}", Quoted(name)));
    return Content::Load<Shader>(file);
}

Ref<Shader> Shader::TryFind(std::string_view name) {
    const std::string file = FileOf(name);
    return Content::Exists(file) ? Content::Load<Shader>(file) : Ref<Shader>();
}

void Shader::SetSource(std::string source) {
    _source = std::move(source);
    _defaults.clear();
    for (const std::string& line : Split(_source, '\n')) {
        // `insert` leaves existing entries alone, while a property line below assigns. A declared
        // "_Cull" therefore wins over the blended one, whichever line comes first.
        if (line.starts_with(BlendedMark)) _defaults.insert(std::begin(BlendedDefaults), std::end(BlendedDefaults));
        if (!line.starts_with(PropertyMark)) continue;
        const std::string_view declaration = Trim(std::string_view(line).substr(PropertyMark.size()));
        const std::string name(declaration.substr(0, declaration.find(' ')));
        ReadWithin(name, [&] { _defaults[name] = ReadDefault(ParseJson(declaration.substr(name.size()))); });
    }
}

const Vector4* Shader::FindDefault(std::string_view property) const {
    const auto found = _defaults.find(property);
    return found == _defaults.end() ? nullptr : &found->second;
}

}  // namespace engine
