/*
 * Reads a stored flag before the first frame and, unless it is 1, dims the background and places a
 * copy of the guide; the button's click stores the flag and undoes both.
 */
#include "publishing/toolkit/new_guide.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {
namespace {

constexpr std::string_view StoredKey = "isFirstTime";
constexpr float DimmedAlpha = 0.38f;

}  // namespace

ENGINE_DESCRIBE(NewGuide, isFirstTime, guideTemplate, bgObject, canvasGroup, guideObject, guidBtn, OnGuidClick)

void NewGuide::BeforeFirstFrame() {
    // A key that was never stored reads as 0, so the guide appears.
    isFirstTime = ReadStoredInt(StoredKey, 0);
    canvasGroup = bgObject->GetComponent<engine::CanvasGroup>();
    canvasGroup->TakesHits = true;
    // Past this point the guide and its button exist; for a returning player both references are
    // left as they were.
    if (isFirstTime == 1) return;

    canvasGroup->SetAlpha(DimmedAlpha);
    guideObject = engine::Instantiate(guideTemplate, GetTransform());
    guidBtn = guideObject->GetComponentInChildren<engine::Button>();
    guidBtn->OnClick.AddListener(this, &NewGuide::OnGuidClick);
}

void NewGuide::OnGuidClick() {
    engine::Log::Info("新手引导点击完毕，回复正常");
    isFirstTime = 1;
    engine::Store::SetInt(StoredKey, isFirstTime);
    engine::Store::Save();
    canvasGroup->SetAlpha(1);
    canvasGroup->TakesHits = true;
    engine::Destroy(guideObject);
}

}  // namespace vantric
