#pragma once

#include "engine/engine.h"
#include "publishing/china/ad_event_bus.h"

namespace vantric {

/// Everything that the game asks of the channel. Results come in later frames, to the callbacks of ChannelClient.
class SDKManager : public engine::Component {
public:
    /// It runs however late its result comes, also once the panel that asked is gone: capture Refs, never `this`.
    using Action = std::function<void()>;

    /// Made on first use, together with the receiver; both outlast scene loads.
    static engine::Ref<SDKManager> Instance();

    /// Does nothing while logged in.
    void Login();
    void switchAccount();
    void Logout();
    /// The channel decides whether to ask the player first.
    void Exit();

    void ShowBanner(const std::string& text);
    void HidenBanner();
    /// Hides the banner and asks for a new one.
    void RefreshBanner();
    void ShowSplash();
    /// Only if one is ready.
    void ShowBigNative();
    bool IsInterFlag() const;
    /// Shows an interstitial after that many real seconds, if one is ready then.
    void ShowInters(float delayDuration);

    bool IsVideoFlag() const;
    /// Shows a rewarded video, or the notice that none is ready.
    void ShowReward();
    /// The actions replace those of every earlier video, also when none is ready, and get every later result.
    void ShowReward(Action successAct, Action deffeatAct = {});
    bool IsHiddenVideoFlag() const;
    // The same without the notice.
    void ShowHidenVideo();
    void ShowHidenVideo(Action successAct, Action deffeatAct = {});

    void GetGift(const std::string& code);
    /// While logged out it logs in instead, and forgets the purchase.
    void Pay(int Price, const std::string& ProductId, const std::string& ProductName, const std::string& ProductDesc);
    /// Confirms that bought goods were handed over.
    void SetPropDeliveredComplete(const std::string& orderId);

    void QueryGameDate(const std::string& url);
    void setGameArchive(const std::string& GameArchiveVersion, const std::string& gameArchive);
    void getGameArchive(const std::string& GameArchiveVersion);
    void ClearGameArchive(const std::string& GameArchiveVersion);

    void StatCustomEvent(const std::string& Event);
    void StatCustomEvents(const std::string& key, const std::string& value);
    void getBlockedWords(const std::string& str);
    int requestChannelValue() const;

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void WhenDestroyed() override;
    /// The facade listens for the hand-over to a video, and has nothing to do then.
    void HandleReturnGame(ClientEventType, const engine::Value::List&) {}
    engine::Routine IEShowInters(float delayDuration);

    static inline engine::Ref<SDKManager> _instance;

    ENGINE_CLASS(SDKManager, engine::Component)
};

}  // namespace vantric
