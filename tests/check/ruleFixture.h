// Input rules built in code for the tests of the rules and their window.
#pragma once

#include <string>
#include <vector>

#include "data/inputData.h"
#include "description/programDescription.h"
#include "editor/editorFixture.h"

namespace rules_test {

using editor_test::Field;

// Sets the pair of field n: 2 required, 1 excluded, 3 both.
inline void Mark(description::InputRule& rule, int n, int pair) {
  rule.ruleBytes[static_cast<size_t>((n - 1) / 4)] |= static_cast<uint8_t>(pair << (6 - 2 * ((n - 1) % 4)));
}

inline description::InputRule Rule(std::vector<int> required, std::vector<int> excluded = {}) {
  description::InputRule rule;
  for (int n : required) Mark(rule, n, 2);
  for (int n : excluded) Mark(rule, n, 1);
  return rule;
}
inline const description::InputRule kSeparator{};

inline description::ScreenDef ScreenOf(int fields, std::vector<description::InputRule> rules) {
  description::ScreenDef screen;
  for (int n = 1; n <= fields; ++n) screen.fields.push_back(Field("FIELD " + std::to_string(n), 5, 20, 5));
  screen.fieldCount = static_cast<uint8_t>(fields);
  screen.rules = std::move(rules);
  screen.ruleCount = static_cast<uint8_t>(screen.rules.size());
  return screen;
}

inline data::ValueBuffer Filled(std::vector<int> fields) {
  data::ValueBuffer values;
  for (int n : fields) values[static_cast<size_t>(n)] = "X";
  return values;
}

}  // namespace rules_test
