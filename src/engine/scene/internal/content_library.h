#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace engine {

/// A parsed JSON file. It lasts as long as the world, so pointers into it stay good.
struct Document {
    /// How errors name it.
    std::string File;
    Value Root;
};

/// Finds, parses and caches the world's content files.
class ContentLibrary : public System {
public:
    /// The file for "folder/name" with any known extension. Throws a DataError for a name that leaves the content.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    std::vector<std::string> ListTexts(std::string_view folder) const;
    /// Neither shared nor remembered: the caller destroys it.
    Ref<TextAsset> ReadText(const std::string& name) const;

    Object& Load(std::string_view name);
    /// The JSON file of that name.
    const Document& Open(std::string_view name);
    const Document& OpenFile(const std::filesystem::path& file);
    const Document& Parse(std::string file, std::string_view text);

    /// The one asset for a record inside a document, however often the template around it is used.
    Object& ShareInlineAsset(const Value& record, const ClassInfo& wanted);

private:
    std::filesystem::path Require(std::string_view name) const;
    Object& LoadAsset(const std::string& name, const Document& document);
    Object& LoadTemplate(const std::string& name, const Document& document);

    std::list<Document> _documents;
    std::map<std::filesystem::path, const Document*> _documentsByFile;
    std::map<std::string, const Document*, std::less<>> _documentsByName;
    std::map<std::string, Ref<Object>, std::less<>> _loaded;
    std::unordered_map<const Value*, Ref<Object>> _inlineAssets;
    int _loadDepth = 0;
};

/// Resolves the paths in one document. "/" is the root of the template, or stands above the scene's `tops`.
class DocumentResolver : public PathResolver {
public:
    DocumentResolver(SceneObject* holder, SceneObject* templateRoot, std::span<SceneObject* const> tops)
        : PathResolver(holder), _templateRoot(templateRoot), _tops(tops) {}
    /// For an asset, which can refer only to other files.
    DocumentResolver() = default;

    Object& ReadInlineAsset(const Value& record, const ClassInfo& wanted) const override;

private:
    SceneObject* FindTop(std::string_view name) const override;

    SceneObject* _templateRoot = nullptr;
    std::span<SceneObject* const> _tops;
};

/// Fills an asset's fields from its record and lets it check them.
void FillAsset(Asset& asset, const Value& record, const Resolver& resolver);

}  // namespace engine
