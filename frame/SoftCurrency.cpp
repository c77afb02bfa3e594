#include "frame/SoftCurrency.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "frame/GameManager.h"

namespace Currency {

int32_t SoftCurrency::Get() const {
  GameManager* game = GameManager::Instance();
  return game && game->Save() ? game->Save()->Coins : 0;
}

std::string SoftCurrency::GetAmountString() const { return engine::Format("{0:N0}", Get()); }

void SoftCurrency::InternalSetter(int32_t value) {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Save()) {
    engine::Log::Warning("Coins changed before the save was loaded: the change is lost");
    return;
  }
  game->Save()->Coins = value;
}

}  // namespace Currency

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SoftCurrency) {
  using Coins = Currency::Currency<int32_t>;
  ZibScript::TypeBuilder<Currency::CurrencyBase>("Currency.CurrencyBase")
      .Method("GetSprite", &Currency::CurrencyBase::GetSprite)
      .Method("GetAmountString", &Currency::CurrencyBase::GetAmountString);
  ZibScript::TypeBuilder<Coins>("Currency.Currency`1[System.Int32]")
      .Base<Currency::CurrencyBase>()
      .Method("GetRichTextIcon", &Coins::GetRichTextIcon)
      .Method("Get", &Coins::Get)
      .Method("Set", &Coins::Set)
      .Method("Add", &Coins::Add)
      .Method("Spend", &Coins::Spend)
      .Method("TrySpend", &Coins::TrySpend);
  ZibScript::TypeBuilder<Currency::CurrencyInt>("Currency.CurrencyInt").Base<Coins>();
  ZibScript::TypeBuilder<Currency::SoftCurrency>("Currency.SoftCurrency").Base<Currency::CurrencyInt>();
}
