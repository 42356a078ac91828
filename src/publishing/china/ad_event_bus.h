#pragma once

#include "engine/scene/event_bus.h"

namespace vantric {

/// The game raises ReturnGame before a rewarded video. Only a channel that runs on a desktop raises the others.
enum class ClientEventType { ReturnGame, ShowBanner, HideBanner, ShowInter, ShowVideo, ShowBigNative, ShowHidenVideo };

using AdEventBus = engine::EventBus<ClientEventType>;

}  // namespace vantric
