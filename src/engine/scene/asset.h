#pragma once

#include <memory>

#include "engine/reflect/describe.h"

namespace engine {

/// Data that lives outside the scene: from a content file and shared, or made at run time.
class Asset : public Object {
public:
    Asset() = default;
    /// A copy is the maker's own, wherever the original came from.
    Asset(const Asset& other) : Object(other), _name(other._name) {}
    Asset& operator=(const Asset&) = delete;

    /// The file's name, unless it has been given another.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Whether content or the engine owns it. Destroying a shared asset is refused.
    bool IsShared() const { return _isShared; }
    /// `file` is "folder/name" for an asset that has a file of its own.
    void MarkShared(std::string file = {});

    std::string Path() const override;

private:
    friend class AssetTable;

    std::string _name;
    std::string _file;
    bool _isShared = false;

    ENGINE_CLASS(Asset, Object)
};

/// Hands an asset to the world, which keeps it until it is destroyed.
Asset& AdoptAsset(std::unique_ptr<Asset> asset);

/// Makes an asset. Whoever makes one for an object destroys it with that object.
template <class T, class... Arguments>
Ref<T> CreateAsset(Arguments&&... arguments) {
    return static_cast<T&>(AdoptAsset(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
}

/// The contents of a .txt file.
class TextAsset : public Asset {
public:
    std::string Text;

    ENGINE_CLASS(TextAsset, Asset)
};

}  // namespace engine
