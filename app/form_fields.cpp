#include "app/form_fields.h"

#include "toolkit/widgets/edit.h"

namespace app {

std::string FormFields::Text(std::string_view field) const {
  return controls_.Edit(field).Text();
}

void FormFields::SetText(std::string_view field, const std::string& text) {
  controls_.Edit(field).SetText(text);
}

void FormFields::SetHint(std::string_view marker, const std::string& text) {
  if (marker == "P0") p0_.Hint = text;
  if (marker == "P1") p1_.Hint = text;
  if (marker == "P2") p2_.Hint = text;
}

}  // namespace app
