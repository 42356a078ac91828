#pragma once

#include "engine/engine.h"

namespace vantric {

/// A key with its value.
struct StringPair {
    std::string Key = "Key";
    std::string Value = "Value";

    bool operator==(const StringPair&) const = default;

    ENGINE_STRUCT(StringPair)
};

/// Gives an object an ID and tags, for others to read.
class CustomID : public engine::Component {
public:
    std::string ID;
    std::vector<std::string> TagList;

    ENGINE_CLASS(CustomID, engine::Component)
};

/// Holds transforms under an ID, for others to read.
class TransformReferenceHolder : public engine::Component {
public:
    std::string ID;
    std::vector<engine::Ref<engine::Transform>> TransformList;

    ENGINE_CLASS(TransformReferenceHolder, engine::Component)
};

/// Templates by ID.
class IDToTemplateDataSO : public engine::Asset {
public:
    /// One template and its ID.
    struct IDTemplate {
        std::string ID;
        engine::Ref<engine::SceneObject> Template;

        ENGINE_STRUCT(IDTemplate)
    };

    std::vector<IDTemplate> List;

    /// An unknown ID gives the first template.
    engine::Ref<engine::SceneObject> GetTemplateForID(std::string_view id) const;

    ENGINE_CLASS(IDToTemplateDataSO, engine::Asset)
};

}  // namespace vantric
