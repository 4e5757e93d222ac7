/*
 * Lets a drag from a start field paint a path of neighbouring fields in that start's colour. A
 * press picks the start and wipes its old path, holding adds fields, and releasing ends the drag.
 * Painted fields are counted per start, and the puzzle is won once those counts equal the wanted
 * ones.
 */
#include "minigames/board/kx_color_numbers.h"

#include "minigames/core/finish_if_active.h"
#include "platform/graphics/sprite_renderer.h"

namespace minigames {

REGISTER(KxColorNumbers::Neighbours) {
  FIELDS(neighbour);
  type.Shorthand("neighbour");
}

REGISTER(KxColorNumbers::FieldElements) { FIELDS(field, painted, neighbours, startField); }

REGISTER(KxColorNumbers) {
  type.Base<Puzzle>();
  FIELDS(colorPicker, fields, finalPaintedFieldsWithoutStartFields, currentPaintedFields, onSkip);
  type.Require("fields need distinct names",
               [](const auto& self) { return HaveDistinctNames(self.fields, &FieldElements::field); });
  // With two counts and three colours the scan begins at field 2 and refuses a start field there
  // or later, since its index would run past the counts.
  type.Require("the colours and both counts must reach past the last start field", [](const KxColorNumbers& self) {
    const int counts = self.finalPaintedFieldsWithoutStartFields.Count();
    for (int i = std::min(counts, self.colorPicker.Count()); i < self.fields.Count(); ++i) {
      if (self.fields[i].startField) return false;
    }
    return self.currentPaintedFields.Count() >= counts;
  });
}

void KxColorNumbers::Pressed(Vec3 position, const Hit& hit) {
  Puzzle::Pressed(position, hit);
  const int index = IndexOfHitByName(fields, hit, &FieldElements::field);
  if (!canPlay || index < 0 || !fields[index].startField) return;
  fieldIndex = secondFieldIndex = index;
  canHolding = true;
  ResetFields(index);
}

void KxColorNumbers::Holding(Vec3 position) {
  if (!canPlay) return;
  if (canHolding) Extend(HitAt(position));
  WinCheck();
}

void KxColorNumbers::Released(Vec3 /*position*/, bool /*isClick*/, const Hit& /*hit*/) {
  if (canPlay) canHolding = false;
}

void KxColorNumbers::MiniGameSkipped(const std::string& /*miniGameId*/) {
  canPlay = false;
  FinishIfActive(onSkip, true);
}

// The old path is found by the colour of its sprites, so two starts must not share one, or wiping
// the first would whiten the second.
void KxColorNumbers::ResetFields(int start) {
  currentPaintedFields[start] = 0;
  for (FieldElements& entry : fields) {
    Color& color = entry.field->Get<SpriteRenderer>()->color;
    if (color != colorPicker[start]) continue;
    color = Color::White();
    entry.painted = false;
  }
}

void KxColorNumbers::Extend(const Hit& hit) {
  // The field must border the path's end, so a drag that strays adds nothing until it returns to a
  // neighbour of the last painted field.
  if (IndexOfHitByName(fields[fieldIndex].neighbours, hit, &Neighbours::neighbour) < 0) return;
  const int index = IndexOfHitByName(fields, hit, &FieldElements::field);
  if (index < 0 || fields[index].painted) return;
  fields[index].painted = true;
  fields[index].field->Get<SpriteRenderer>()->color = colorPicker[secondFieldIndex];
  ++currentPaintedFields[secondFieldIndex];
  fieldIndex = index;
}

void KxColorNumbers::WinCheck() {
  const List<int>& wanted = finalPaintedFieldsWithoutStartFields;
  // One field too many fails just as one too few does.
  if (!std::equal(wanted.begin(), wanted.end(), currentPaintedFields.begin())) return;
  canPlay = false;
  ReportWin();
}

}  // namespace minigames
