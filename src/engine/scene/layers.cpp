/*
 * Translates between layer names, layer numbers and masks. The names come from an asset that
 * AllNames loads on demand, and a layer's number is its place in that list. Masks are read and
 * written through Layers, so the two share one rule for what counts as a layer.
 */
#include "engine/scene/layers.h"

#include "engine/scene/content.h"

namespace engine {
namespace {

/// The content's names for the layers, by number.
class LayerNames : public Asset {
public:
    std::vector<std::string> Names;

    void AfterLoad() override {
        if (Names.empty() || Names.size() > LayerCount || Names[0] != "Default") {
            throw DataError("there are 1 to 32 layers, and the first is \"Default\"");
        }
    }

    ENGINE_CLASS(LayerNames, Asset)
};

ENGINE_DESCRIBE(LayerNames, Names)

const std::vector<std::string>& AllNames() {
    static const std::vector<std::string> onlyDefault{"Default"};
    static Ref<LayerNames> loaded;
    // Tried again at each call while nothing is loaded; until then \"Default\" is the only name.
    if (!loaded) loaded = Content::TryLoad<LayerNames>("common/layers");
    return loaded ? loaded->Names : onlyDefault;
}

}  // namespace

int Layers::Find(std::string_view name) {
    const auto& names = AllNames();
    const auto found = std::ranges::find(names, name);
    // The list may hold empty entries for unnamed numbers, so an empty name must not match one.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < std::ssize(AllNames()) ? AllNames()[layer] : "";
}

int Layers::Read(const Value& nameOrNumber) {
    const int layer = nameOrNumber.IsText() ? Find(nameOrNumber.AsText()) : nameOrNumber.AsInt();
    // A number needs no name: with three names in the list, 12 is still accepted.
    if (layer < 0 || layer >= LayerCount) nameOrNumber.ThrowExpected("a layer of common/layers.json");
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | Only(Layers::Read(std::string(name)));
    return mask;
}

void Codec<LayerMask>::Read(const Value& from, LayerMask& to, const Resolver&) {
    if (from.IsNumber()) {
        // A bare number is the bits themselves, so 5 means layers 0 and 2. In a list, 5 means
        // layer 5.
        to.Bits = static_cast<uint32_t>(from.AsInteger());
        return;
    }
    to = {};
    ReadEach(from, [&](const Value& layer) { to = to | LayerMask::Only(Layers::Read(layer)); });
}

Value Codec<LayerMask>::Write(const LayerMask& from) {
    Value::List layers;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (!from.Contains(layer)) continue;
        const std::string name = Layers::NameOf(layer);
        // A layer without a name is written as its number, which Layers::Read accepts, so the mask
        // survives a round trip.
        layers.push_back(name.empty() ? Value(layer) : Value(name));
    }
    return layers;
}

}  // namespace engine
