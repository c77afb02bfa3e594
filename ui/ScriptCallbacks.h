#pragma once
// Script functions handed to the interface as completion callbacks: called in the global
// script context; a failing script is logged and the interface goes on.

#include <functional>
#include <memory>

namespace ZibScript {
class ICallable;
}

namespace UI {

std::function<void()> ScriptAction(std::shared_ptr<ZibScript::ICallable> function);
std::function<void(bool)> ScriptBoolAction(std::shared_ptr<ZibScript::ICallable> function);

}  // namespace UI
