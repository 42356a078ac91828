/*
 * Covers a whole texture with a new sprite and gives it to an image, and hands out the one
 * JsonManager, which is built when Instance is first called.
 */
#include "publishing/toolkit/small_tools.h"

#include "engine/render/sprite.h"

namespace vantric {

ENGINE_DESCRIBE(HidePrefs)

void WyfImageTool::SetImage(engine::Ref<engine::Image> image, engine::Ref<engine::Texture> texture) {
    const engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    image->Sprite = engine::CreateAsset<engine::Sprite>();
    image->Sprite->Texture = texture;
    image->Sprite->Rect = whole;
    image->Sprite->Pivot = engine::Vector2::Zero;
}

JsonManager& JsonManager::Instance() {
    static JsonManager instance;
    return instance;
}

}  // namespace vantric
