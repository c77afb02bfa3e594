// CurrencyManager as scripts see it.
#include "frame/CurrencyManager.h"

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(CurrencyManager) {
  // CurrentCurrencyWon has a setter too, so scripts can write the count. AddSoftCurrency changes
  // only the balance and leaves that count as it is.
  ZibScript::TypeBuilder<CurrencyManager>("CurrencyManager")
      .Base<engine::Component>()
      .Field("softCurrency", &CurrencyManager::softCurrency)
      .Property("CurrentCurrencyWon", &CurrencyManager::CurrentCurrencyWon, &CurrencyManager::SetCurrentCurrencyWon)
      .Method("AddSoftCurrency", &CurrencyManager::AddSoftCurrency);
}
