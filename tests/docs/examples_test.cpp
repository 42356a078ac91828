#include "engine/reflect/text.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

// Each JSON example of the docs loads through the content reader, in a world of its own, with no error logged. The
// build takes the examples out of the docs into DOCS_FILES/content: a file that a block shows keeps its path there,
// and any other example is docs/DOC_LINE.json, for the line of docs/DOC.md on which its block opens.
namespace test {
namespace {

namespace fs = std::filesystem;

const fs::path ShownContent = fs::path(DOCS_FILES) / "content";

/// The file's name under content/, such as "docs/content_15".
struct Example {
    std::string Name;
};

std::vector<Example> AllExamples() {
    std::vector<Example> examples;
    for (const auto& entry : fs::recursive_directory_iterator(ShownContent)) {
        if (entry.path().extension() != ".json") continue;
        examples.push_back({fs::relative(entry.path(), ShownContent).replace_extension().generic_string()});
    }
    std::ranges::sort(examples, {}, &Example::Name);
    return examples;
}

const bool AddsShownContent = (AddedContentFolders().push_back(ShownContent), true);

class DocsExamples : public SceneTest, public testing::WithParamInterface<Example> {
public:
    /// A scene is played, a component sits on an object of its own, an asset is loaded and a template is placed.
    void LoadExample(const Example& example) {
        const fs::path file = ShownContent / (example.Name + ".json");
        const engine::Value text = engine::ParseJson(ReadFile(file));
        if (text.Find("objects")) {
            engine::Scenes::Load(file.string());
        } else if (const engine::Value* named = text.Find("class")) {
            const engine::ClassInfo& described =
                engine::ClassInfo::Require(named->AsText(), engine::Object::StaticClass());
            if (described.IsA(engine::Component::StaticClass())) {
                Load(engine::Format(R"({{"name": "Example", "components": [{0}]}})", engine::ToJson(text)));
            } else {
                engine::Content::Load(example.Name, engine::Asset::StaticClass());
            }
        } else {
            Load(engine::Format(R"({{"template": "@{0}"}})", example.Name));
        }
    }
};

TEST_P(DocsExamples, LoadsAndRunsAFrame) {
    ASSERT_NO_THROW(LoadExample(GetParam()));
    Step();
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsExamples, testing::ValuesIn(AllExamples()), [](const auto& example) {
    std::string name = example.param.Name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace test
