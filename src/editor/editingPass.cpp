// The editing loop's pass.
#include "editingPass.h"

#include "commandKeys.h"
#include "keyLegend.h"
#include "statusLine.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"

namespace editor {
namespace {

bool AnyFieldWithWidth(const description::ScreenDef& screen, int shown) {
  for (int n = 1; n <= shown; ++n)
    if (screen.fields[static_cast<size_t>(n - 1)].widthAndRequired != 0) return true;
  return false;
}

void Carry(EditorContext& ctx, CommandHooks& hooks, ui::KeyCode key, EditingLoop& loop, bool& exitRequested) {
  loop.lastKey = key;
  DispatchCommand(ctx, hooks, key, exitRequested);
}

}  // namespace

void EditingPass(EditorContext& ctx, CommandHooks& hooks, const FieldActions& actions, EditingLoop& loop,
                 bool& exitRequested) {
  auto& data = ctx.data;
  auto& tk = ctx.tk;
  ShowKeyLegend(ctx);
  const auto& screen = data::ScreenOf(data, data.currentScreen);
  const int shown = ShownFieldCount(ctx, screen);

  if (data.currentField == shown + 1) ShowNextScreenKey(tk, static_cast<uint8_t>(tk.display.dimAttr + 128));
  if (data.currentField > shown) data.currentField = 1;
  if (data.currentField < 1) data.currentField = shown;

  // Without a field to edit, moving on through fields would never read a key.
  if (!AnyFieldWithWidth(screen, shown)) {
    tk.mouseRows = ui::KeySet{24, 25, 255};
    Carry(ctx, hooks, ui::GetKey(tk), loop, exitRequested);
    return;
  }

  const auto& field = screen.fields[static_cast<size_t>(data.currentField - 1)];
  if (field.widthAndRequired == 0) {
    // Shown but never edited: the cursor passes over it.
    if (loop.lastKey == ui::key::kUp || loop.lastKey == ui::key::kDown)
      Carry(ctx, hooks, loop.lastKey, loop, exitRequested);
    else
      ++data.currentField;
    return;
  }

  data::Alternative* alternative = data::ShownAlternative(data, data.currentScreen);
  data::Page* page = alternative ? data::ShownPage(*alternative) : nullptr;
  if (page == nullptr) return;  // the data is always built before editing starts
  Carry(ctx, hooks, EditField(ctx, *alternative, *page, field, actions), loop, exitRequested);
}

}  // namespace editor
