// TextFx_WarpExtensions as scripts see it.
#include "ui/TextFx_WarpExtensions.h"

#include "script/interpreter/TypeBuilder.h"
#include "ui/TextFx_Warp.h"

// DOText is static, so it binds as a plain function with the warp as its first argument.
ZIBSCRIPT_REGISTER(TextFx_WarpExtensions) {
  ZibScript::TypeBuilder<UI::TextFx_WarpExtensions>("UI.TextFx_WarpExtensions")
      .Method("DOText", &UI::TextFx_WarpExtensions::DOText);
}
