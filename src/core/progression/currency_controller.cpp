#include "core/progression/currency_controller.h"

#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(CurrencyController, Instance, CurrentCurrency, AddCurrency, ResetCurrency)
ENGINE_DESCRIBE(ChangeCurrencyEffect, CurrencyOffset, CanGoToNegativeCurrency, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, int))

void CurrencyController::WhenCreated() {
    SetCurrentCurrency(engine::Store::GetInt(PPKey_Currency));
}

void CurrencyController::SetCurrentCurrency(int value) {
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
