#include "core/progression/currency_controller.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(CurrencyController, Instance, CurrentCurrency, AddCurrency, ResetCurrency)
ENGINE_DESCRIBE(ChangeCurrencyEffect, CurrencyOffset, CanGoToNegativeCurrency, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, int))

namespace {

/// A debt is possible (see ChangeCurrencyEffect), and sums stop at the ends.
constexpr int LeastCurrency = -MostStoredAmount;

const DeclaredStoredRanges ranges{{CurrencyController::PPKey_Currency, {LeastCurrency, MostStoredAmount}}};

}  // namespace

void CurrencyController::WhenCreated() {
    SetCurrentCurrency(ReadStoredInt(PPKey_Currency, 0));
}

void CurrencyController::SetCurrentCurrency(int requested) {
    const int value = std::clamp(requested, LeastCurrency, MostStoredAmount);
    if (value == _currentCurrency) return;
    _currentCurrency = value;
    engine::Store::SetInt(PPKey_Currency, value);
    engine::Store::Save();
    OnCurrencyChanged.Invoke(value);
}

void CurrencyController::AddCurrency(int amount) {
    SetCurrentCurrency(engine::SaturatingAdd(_currentCurrency, amount));
}

void CurrencyController::ResetCurrency() {
    SetCurrentCurrency(0);
    engine::Store::SetInt(PPKey_Currency, 0);
    engine::Store::Save();
}

void ChangeCurrencyEffect::Execute(int amount) {
    const auto currency = CurrencyController::Instance();
    const int changed = engine::SaturatingAdd(currency->CurrentCurrency(), amount);
    currency->SetCurrentCurrency(CanGoToNegativeCurrency ? changed : std::max(changed, 0));
}

}  // namespace vantric
