#include "engine/Log.h"

int main() {
  engine::Log::Info("tollamer");
  return 0;
}
