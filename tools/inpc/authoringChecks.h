// Checks of a compiled description against what the input system can use:
// limits that no value passes, defaults the check before a run stops at,
// fields off the screen or on top of each other, cards that carry more fields
// than the screen has, and cards whose lines the data file reader takes for
// section headers. They look at the stored image, so the compiler can name
// the member in the source and the decompile fuzz target knows which images
// compile back.
#pragma once

#include <string>
#include <vector>

#include "description/descriptionImage.h"

namespace inpc {

struct AuthoringProblem {
  // An error makes the description unusable; a warning is kept because
  // older descriptions do it on purpose.
  bool error = true;
  size_t screen = 0;     // from 1
  size_t field = 0;      // from 1; 0 when the problem is a card's
  size_t card = 0;       // from 1; 0 when the problem is a field's
  std::string member;    // the source member to point at: "low", "row", "id", ...
  std::string message;
};

// What the source says of itself that the file does not store.
struct AuthoringIntent {
  // The defaults are English values: one outside the metric limits is meant.
  bool englishDefaults = false;
};

// Every problem, in the order of the source: screen by screen, its cards,
// then its fields.
std::vector<AuthoringProblem> CheckAuthoring(const description::DescriptionImage& image,
                                             const AuthoringIntent& intent = {});

}  // namespace inpc
