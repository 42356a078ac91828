#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Owns the game's coins and keeps them in the store. It accepts a debt as well as a balance, each up to
/// MostStoredAmount, and keeps a larger one at that end: spenders compare with the price before they set.
class CurrencyController : public SingletonMono<CurrencyController> {
public:
    static constexpr std::string_view PPKey_Currency = "PPKey_Currency";

    /// The new amount.
    SafeEvent<int> OnCurrencyChanged;

    int CurrentCurrency() const { return _currentCurrency; }
    /// Stores, saves and announces a real change; an equal amount does nothing.
    void SetCurrentCurrency(int requested);
    /// Adds through the setter, without overflowing.
    void AddCurrency(int amount);
    /// Writes and saves 0 even when the amount is 0 already.
    void ResetCurrency();

private:
    void WhenCreated() override;

    int _currentCurrency = 0;

    ENGINE_CLASS(CurrencyController, engine::Component)
};

/// Changes the coins by a fixed or a given amount when a scene event fires it.
class ChangeCurrencyEffect : public engine::Component {
public:
    int CurrencyOffset = 10;
    /// Off, a change that would go below 0 ends at 0.
    bool CanGoToNegativeCurrency = true;

    void Execute() { Execute(CurrencyOffset); }
    void Execute(int amount);

    ENGINE_CLASS(ChangeCurrencyEffect, engine::Component)
};

}  // namespace vantric
