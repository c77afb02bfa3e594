// The level reader: documents come from downloaded archives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "board/Level.h"
#include "frame/JsonUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietFuzzing();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto level = Grid::Level::FromJson(text)) {
    // What loads must also count its goals, write and read back.
    (void)level->ComputeObjectives();
    nlohmann::json written = *level;
    (void)Grid::Level::FromJson(written.dump());
  }
  (void)JsonUtils::FromJson<Grid::Level>(std::string(text));
  return 0;
}
