#include "screenNames.h"

#include "cp437.h"
#include "dataFileCheck.h"

namespace inpc {

std::string Words(std::string_view cp437) {
  const size_t first = cp437.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return Cp437ToUtf8(cp437.substr(first, cp437.find_last_not_of(' ') - first + 1));
}

std::vector<ScreenNames> NamesOf(const description::ProgramDescription& description, bool metric) {
  std::vector<ScreenNames> screens;
  screens.reserve(description.screens.size());
  for (size_t s = 0; s < description.screens.size(); ++s) {
    const auto& def = description.screens[s];
    ScreenNames names;
    names.title = Cp437ToUtf8(WordsOf(def).title);
    for (int k = 0; k < description.sectionCount && k < description::kMaxSections; ++k)
      if (description.sections[static_cast<size_t>(k)].firstScreen == s + 1) names.section = Words(def.sectionName.View());
    for (const auto& field : def.fields)
      names.fields.push_back({Words(field.name), Words(metric ? field.unitsNameMetric.View() : field.unitsName.View())});
    screens.push_back(std::move(names));
  }
  return screens;
}

std::string UnitSystemName(const description::ProgramDescription& description, bool metric) {
  return Words(description.unitsNames[metric ? 1 : 0].View());
}

}  // namespace inpc
