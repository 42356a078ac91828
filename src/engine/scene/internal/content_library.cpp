#include "engine/scene/internal/content_library.h"

#include <new>
#include <set>

#include "engine/reflect/json.h"
#include "engine/reflect/paths.h"
#include "engine/reflect/text.h"
#include "engine/scene/internal/hierarchy_builder.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Files may refer to files that refer to files, but not until the stack overflows.
constexpr int DeepestLoad = 64;
/// A scene, template or data asset. The largest shipped ones are some 30 kB, and a level of the most that a game
/// holds takes a few MB; parsed, a document takes some ten times its size.
constexpr std::uintmax_t LargestDocument = 32 << 20;

/// How the files of one extension are made into assets.
struct Importer {
    AssetImporter::Import Import = nullptr;
    std::uintmax_t Largest = 0;
};

std::map<std::string, Importer>& Importers() {
    static std::map<std::string, Importer> importers;
    return importers;
}

void RequireInsideContent(std::string_view name) {
    for (const std::string& step : Split(name, '/')) {
        if (step.empty() || step == "." || step == ".." || step.find('\0') != std::string::npos) {
            throw DataError(Format("{0} is not a name inside the content folder", Quoted("@" + std::string(name))));
        }
    }
}

/// Whether something is at `path`, through links, and within `folder`. What it is, the reading finds.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(path, error)) return false;
    const fs::path relative = fs::relative(path, folder, error);
    return !error && *relative.begin() != "..";
}

/// Throws where the file is no regular file, is larger than `largest` bytes, or cannot be read.
std::string ReadFile(const fs::path& file, std::uintmax_t largest) {
    FileReading reading = ReadOutsideFile(file, largest);
    if (!reading.Failure.empty()) throw ContentError(file, "cannot be read: " + reading.Failure);
    return std::move(reading.Bytes);
}

/// Adds the names of the texts in and below `folder` that lie within `root`. What cannot be read is skipped with a
/// warning that names it inside the root: a folder from where its reading fails, a link to nothing or out of the
/// root. A text that is no file is listed, and its reading says what it is. Links to folders are not followed.
void CollectTexts(const fs::path& folder, const fs::path& root, std::set<std::string>& names) {
    const auto collect = [&](const fs::directory_entry& entry) {
        const fs::path& path = entry.path();
        if (path.extension() != ".txt") return true;
        if (IsWithin(path, root)) {
            names.insert(path.lexically_relative(root).replace_extension());
        } else {
            Log::Warning(Format("The text {0} is skipped: it is no file inside the content folder",
                                Quoted(path.lexically_relative(root).string())));
        }
        return true;
    };
    WalkFolder(folder, collect, [&](const fs::path& unreadable, const std::error_code& error) {
        Log::Warning(Format("The folder {0} is skipped from where it cannot be read: {1}",
                            Quoted(unreadable.lexically_relative(root).string()), error.message()));
    });
}

/// Calls `read`; an error from it learns the file's name, unless it comes from another file and knows its own. So
/// does running out of memory: a file may hold more than there is room for.
template <class Read>
decltype(auto) ReadWithinFile(const std::string& file, Read read) {
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        throw ContentError(file, error.what());
    } catch (const std::bad_alloc&) {
        throw ContentError(file, "there is not enough memory to load it");
    }
}

const Importer& ImporterOf(const fs::path& file) {
    return Importers().at(file.extension());
}

/// A text may also be found as a document, "name.txt.json".
std::uintmax_t LargestOf(const fs::path& file) {
    return file.extension() == ".json" ? LargestDocument : ImporterOf(file).Largest;
}

Asset& Import(const std::string& name, const fs::path& file) {
    const Importer& importer = ImporterOf(file);
    Asset& asset = AdoptAsset(ReadWithinFile(file, [&] { return importer.Import(ReadFile(file, importer.Largest)); }));
    asset.MarkShared(name);
    return asset;
}

}  // namespace

AssetImporter::AssetImporter(std::string extension, std::uintmax_t largest, Import import) {
    Importers()[std::move(extension)] = {import, largest};
}

std::optional<fs::path> ContentLibrary::Locate(std::string_view name) const {
    RequireInsideContent(name);
    for (const std::string& folder : World::Current().Options().ContentFolders) {
        const std::string stem = fs::path(folder) / name;
        if (IsWithin(stem + ".json", folder)) return stem + ".json";
        for (const auto& [extension, importer] : Importers()) {
            if (IsWithin(stem + extension, folder)) return stem + extension;
            if (stem.ends_with(extension) && IsWithin(stem, folder)) return stem;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ContentLibrary::ListTexts(std::string_view folder) const {
    RequireInsideContent(folder);
    std::set<std::string> names;
    for (const std::string& root : World::Current().Options().ContentFolders) {
        CollectTexts(fs::path(root) / folder, root, names);
    }
    return {names.begin(), names.end()};
}

Ref<TextAsset> ContentLibrary::ReadText(const std::string& name) const {
    const fs::path file = Require(name + ".txt");
    std::string bytes = ReadFile(file, LargestOf(file));
    const Ref<TextAsset> text = CreateAsset<TextAsset>();
    text->SetName(file.stem());
    text->Text = std::move(bytes);
    return text;
}

fs::path ContentLibrary::Require(std::string_view name) const {
    std::optional<fs::path> file = Locate(name);
    if (!file) throw DataError(Format("there is no content file for {0}", Quoted("@" + std::string(name))));
    return std::move(*file);
}

Object& ContentLibrary::Load(std::string_view nameView) {
    if (const auto known = _loaded.find(nameView); known != _loaded.end() && known->second) return *known->second;
    const std::string name(nameView);
    const fs::path file = Require(name);
    if (file.extension() != ".json") return *(_loaded[name] = Import(name, file));

    if (_loadDepth == DeepestLoad) throw DataError("files refer to one another too deeply");
    const Document& document = OpenFile(file);
    ++_loadDepth;
    try {
        Object& loaded = document.Root.Find("class") ? LoadAsset(name, document) : LoadTemplate(name, document);
        --_loadDepth;
        return loaded;
    } catch (...) {
        --_loadDepth;
        _loaded.erase(name);
        throw;
    }
}

// Both enter the cache before they are filled, so that files may refer to each other.
Object& ContentLibrary::LoadAsset(const std::string& name, const Document& document) {
    return ReadWithinFile(document.File, [&]() -> Asset& {
        Asset& asset = AdoptAsset(ClassNamedIn(document.Root, Asset::StaticClass()).Create<Asset>());
        asset.MarkShared(name);
        _loaded[name] = asset;
        FillAsset(asset, document.Root, DocumentResolver());
        return asset;
    });
}

Object& ContentLibrary::LoadTemplate(const std::string& name, const Document& document) {
    HierarchyBuilder builder;
    SceneObject& root = builder.BuildTemplate(name, document);
    _loaded[name] = root;
    builder.Finish();
    return root;
}

const Document& ContentLibrary::Open(std::string_view name) {
    if (const auto known = _documentsByName.find(name); known != _documentsByName.end()) return *known->second;
    return *(_documentsByName[std::string(name)] = &OpenFile(Require(name)));
}

const Document& ContentLibrary::OpenFile(const fs::path& file) {
    const Document*& document = _documentsByFile[file];
    if (!document) document = &Parse(file, ReadFile(file, LargestDocument));
    return *document;
}

const Document& ContentLibrary::Parse(std::string file, std::string_view text) {
    Value root = ReadWithinFile(file, [&] { return ParseJson(text); });
    return _documents.emplace_back(Document{std::move(file), std::move(root)});
}

Object& ContentLibrary::ShareInlineAsset(const Value& record, const ClassInfo& wanted) {
    if (const Ref<Object> known = _inlineAssets[&record]) return *known;
    auto& asset = static_cast<Asset&>(DocumentResolver().PathResolver::ReadInlineAsset(record, wanted));
    asset.MarkShared();
    _inlineAssets[&record] = asset;
    return asset;
}

Object& DocumentResolver::ReadInlineAsset(const Value& record, const ClassInfo& wanted) const {
    return GetSystem<ContentLibrary>().ShareInlineAsset(record, wanted);
}

SceneObject* DocumentResolver::FindTop(std::string_view name) const {
    if (_templateRoot) {
        const Ref<Transform> child = _templateRoot->GetTransform().Find(name);
        return name.empty() ? _templateRoot : child ? &child->GetSceneObject() : nullptr;
    }
    const auto found = std::ranges::find(_tops, name, &SceneObject::Name);
    return found == _tops.end() ? nullptr : *found;
}

void FillAsset(Asset& asset, const Value& record, const Resolver& resolver) {
    asset.GetClass().ReadFields(SelfOf(asset), record, resolver);
    asset.AfterLoad();
}

}  // namespace engine
