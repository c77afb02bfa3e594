// PopUpLevelObjective as scripts see it.
#include "ui/PopUpLevelObjective.h"

#include "board/LevelView.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/draw/Sprite.h"
#include "frame/GameManager.h"
#include "gameplay/Objectives/ObjectiveManager.h"
#include "script/interpreter/ICallable.h"
#include "script/interpreter/TypeBuilder.h"
#include "ui/ObjectiveDisplay.h"
#include "ui/OptionalPUToggle.h"
#include "ui/RuzizAdodedIvoriva.h"
#include "ui/ScriptCallbacks.h"
#include "ui/UITutoSetter.h"

ZIBSCRIPT_REGISTER(PopUpLevelObjective) {
  using UI::PopUpLevelObjective;
  ZibScript::TypeBuilder<PopUpLevelObjective::BannerDifficulty>("UI.PopUpLevelObjective.BannerDifficulty")
      .Field("LevelDifficulty", &PopUpLevelObjective::BannerDifficulty::LevelDifficulty)
      .Field("DifficultyTitle", &PopUpLevelObjective::BannerDifficulty::DifficultyTitle)
      .Field("Banner", &PopUpLevelObjective::BannerDifficulty::Banner)
      .Constructor<>();
  ZibScript::TypeBuilder<PopUpLevelObjective>("UI.PopUpLevelObjective")
      .Base<UI::PopUp>()
      .Property("NB_OPTIONS", +[] { return PopUpLevelObjective::NB_OPTIONS; })
      .Property("PUS", +[] { return std::vector<Grid::Level::Cell::TileItem>(PopUpLevelObjective::PUS.begin(),
                                                                            PopUpLevelObjective::PUS.end()); })
      .Extension("Open", +[](PopUpLevelObjective& p, std::shared_ptr<ZibScript::ICallable> callback) {
        p.Open(UI::ScriptBoolAction(std::move(callback)));
      })
      .Method("OnPlayButtonClicked", &PopUpLevelObjective::OnPlayButtonClicked);
}
