#pragma once

#include "engine/reflect/text.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A content file that cannot be used. The message names the file, the place in it and the cause.
class ContentError : public Error {
public:
    ContentError(const std::string& file, const std::string& cause) : Error(Shown(file, LongestPath) + ": " + cause) {}
};

/// The templates and assets under content/, by "folder/name". Each is loaded once and shared.
class Content {
public:
    /// The asset, the template, or that component of the template's root. Throws when there is no such thing.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return static_cast<T&>(Load(name, T::StaticClass()));
    }
    static Object& Load(std::string_view name, const ClassInfo& wanted);

    /// Empty when there is no file of that name. A broken file still throws.
    template <class T>
    static Ref<T> TryLoad(std::string_view name) {
        return Exists(name) ? Load<T>(name) : nullptr;
    }
    static bool Exists(std::string_view name);

    /// The .txt files in a folder and below it, in order of name.
    static std::vector<Ref<TextAsset>> LoadAllTexts(std::string_view folder);
};

/// Teaches the loader a kind of file. Define one as a constant beside the asset's class.
class AssetImporter {
public:
    /// Makes the asset from the file's bytes, or throws an Error that says what is wrong with them.
    using Import = std::unique_ptr<Asset> (*)(std::string bytes);

    /// A file of more than `largest` bytes is refused before it is read.
    AssetImporter(std::string extension, std::uintmax_t largest, Import import);
};

/// Resolves the paths that data holds: "/A/B", "./Child", "../Sibling" or "@folder/name", each with an optional
/// "#Class" or "#Class:index".
class PathResolver : public Resolver {
public:
    /// Paths from the live scene's top; relative ones start at `holder`.
    explicit PathResolver(SceneObject* holder = nullptr) : _holder(holder) {}

    Object& Resolve(std::string_view path) const override;
    Object& ReadInlineAsset(const Value& record, const ClassInfo& wanted) const override;

protected:
    /// What the first step of an absolute path names, or null. An empty step is the path "/".
    virtual SceneObject* FindTop(std::string_view name) const;

private:
    Object& ResolveObject(std::string_view path) const;

    SceneObject* _holder;
};

}  // namespace engine
