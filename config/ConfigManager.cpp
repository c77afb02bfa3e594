#include "config/ConfigManager.h"

#include "engine/Scene.h"

engine::Ref<ConfigManager> ConfigManager::_instance;

ConfigManager* ConfigManager::Instance() {
  if (ConfigManager* current = _instance.Get()) return current;
  _instance.Reset(engine::FindObjectOfType<ConfigManager>());
  return _instance.Get();
}

void ConfigManager::Awake() { _instance.Reset(this); }

void ConfigManager::Start() { _isLoaded = true; }

void ConfigManager::OnDestroy() {
  if (_instance.Unchecked() == this) _instance.Reset();
}

std::string ConfigManager::DecidePanel(const std::string& previousPanel) { return previousPanel; }

void ConfigManager::ApplyPanel(const std::string& /*panel*/) { OnConfigLoaded.Invoke(); }

#include "script/interpreter/TypeBuilder.h"

ZIBSCRIPT_REGISTER(ConfigManager) {
  ZibScript::TypeBuilder<ConfigManager>("ConfigManager")
      .Base<engine::Component>()
      .Property("Instance", &ConfigManager::Instance)
      .Property("IsLoaded", &ConfigManager::IsLoaded)
      .Method("DecidePanel", &ConfigManager::DecidePanel)
      .Method("ApplyPanel", &ConfigManager::ApplyPanel);
}
