// TutoGPEData as scripts see it.
#include "gameplay/TutoGPEData.h"

#include "script/interpreter/TypeBuilder.h"

// Registers the global Mode enum, then the class with a field of that type. The constructor takes
// no arguments, so an entry made by a script starts with the header's defaults, such as Mode
// TileMask.
ZIBSCRIPT_REGISTER(TutoGPEData) {
  ZibScript::TypeBuilder<::Mode>("Mode")
      .EnumMember("UnderGPE", ::Mode::UnderGPE)
      .EnumMember("TileMask", ::Mode::TileMask)
      .EnumMember("UnderAboveSurface", ::Mode::UnderAboveSurface);
  ZibScript::TypeBuilder<TutoGPEData>("TutoGPEData")
      .Field("LevelOfApparition", &TutoGPEData::LevelOfApparition)
      .Field("Caption", &TutoGPEData::Caption)
      .Field("Mode", &TutoGPEData::Mode)
      .Field("Surface", &TutoGPEData::Surface)
      .Field("Item", &TutoGPEData::Item)
      .Constructor<>();
}
