#pragma once

#include "engine/engine.h"

namespace vantric {

/// Stands in the first scene: it listens for the channel's login results, and logs the player in.
class FirstIn : public engine::Component {
public:
    bool ShowSplashOnStart = false;
    bool ShowBannerOnStart = false;

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;

    ENGINE_CLASS(FirstIn, engine::Component)
};

}  // namespace vantric
