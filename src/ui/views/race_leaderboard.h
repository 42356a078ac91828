#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace vantric {

/// One racer, as a leaderboard names it.
class IEntityID {
public:
    virtual ~IEntityID() = default;
    virtual bool IsPlayer() const = 0;
    virtual std::string GetName() const = 0;
};

/// Gives the racers in the order in which a leaderboard lists them.
class AbstractRaceLeaderboardDataProvider : public engine::Component {
public:
    virtual std::vector<std::shared_ptr<const IEntityID>> GetEntityIDList() = 0;

    ENGINE_CLASS(AbstractRaceLeaderboardDataProvider, engine::Component)
};

/// A row of the leaderboard: a name, and a mark on the player's own row.
class RaceLeaderboardElementUI : public engine::Component {
public:
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Canvas> PlayerSelectionCanvas;

    ENGINE_CLASS(RaceLeaderboardElementUI, engine::Component)
};

/// Fills its rows from the provider when the race stops, if it has a racer for each row.
class RaceLeaderboardManagerUI : public engine::Component {
public:
    engine::Ref<AbstractRaceLeaderboardDataProvider> DataProvider;
    std::vector<engine::Ref<RaceLeaderboardElementUI>> RaceLeaderboardElementUIList;

    void OnGameStop();

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(RaceLeaderboardManagerUI, engine::Component)
};

}  // namespace vantric
