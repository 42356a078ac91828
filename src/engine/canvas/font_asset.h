#pragma once

#include "engine/scene/asset.h"

namespace engine {

/// A typeface, by the names of its files in the system's font folder. Characters that it lacks come from the
/// Chinese fallback.
class FontAsset : public Asset {
public:
    static constexpr std::string_view DefaultFile = "DejaVuSans.ttf";
    static constexpr std::string_view DefaultBoldFile = "DejaVuSans-Bold.ttf";

    std::string File{DefaultFile};
    /// When empty, bold is the regular face thickened.
    std::string BoldFile;

    void AfterLoad() override;

    ENGINE_CLASS(FontAsset, Asset)
};

}  // namespace engine
