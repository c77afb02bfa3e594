// SoftCurrency as scripts see it.
#include "frame/SoftCurrency.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(SoftCurrency) {
  using Coins = Currency::Currency<int32_t>;
  ZibScript::TypeBuilder<Currency::CurrencyBase>("Currency.CurrencyBase")
      .Method("GetSprite", &Currency::CurrencyBase::GetSprite)
      .Method("GetAmountString", &Currency::CurrencyBase::GetAmountString)
      .Unreachable({"OnCurrencyUpdate"}, "scripts have no form for C++ events and callbacks");
  // The name follows the .NET spelling of a generic type with one argument, so it has to be kept
  // character for character. Get is virtual, so calling it through this base still reaches the
  // SoftCurrency override.
  ZibScript::TypeBuilder<Coins>("Currency.Currency`1[System.Int32]")
      .Base<Currency::CurrencyBase>()
      .Method("GetRichTextIcon", &Coins::GetRichTextIcon)
      .Method("Get", &Coins::Get)
      .Method("Set", &Coins::Set)
      .Method("Add", &Coins::Add)
      .Method("Spend", &Coins::Spend)
      .Method("TrySpend", &Coins::TrySpend);
  // This type and the next add no members of their own; the Base links connect them to the methods
  // registered above.
  ZibScript::TypeBuilder<Currency::CurrencyInt>("Currency.CurrencyInt").Base<Coins>();
  ZibScript::TypeBuilder<Currency::SoftCurrency>("Currency.SoftCurrency").Base<Currency::CurrencyInt>();
}
