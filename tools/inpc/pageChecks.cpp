#include "pageChecks.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace inpc {

std::vector<check::InputFault> EveryPageFault(const data::InputData& data, bool metricUnits, unsigned threads) {
  std::vector<check::PagePlace> places;
  check::ForEveryPage(data, [&places](const check::PagePlace& place) {
    places.push_back(place);
    return true;
  });
  const check::FieldCheck bulk = check::BulkCheck(data, metricUnits);
  // A smaller file is checked in a few milliseconds: threads would add
  // only their start.
  constexpr size_t kPagesAThread = 4096;
  const size_t runs = std::clamp<size_t>(places.size() / kPagesAThread, 1, std::max(1u, threads));
  std::vector<std::vector<check::InputFault>> found(runs);
  auto checkRun = [&](size_t run) {
    data::ValueBuffer values;
    const std::function<bool(const check::InputFault&)> keep = [&found, run](const check::InputFault& fault) {
      found[run].push_back(fault);
      return true;
    };
    const size_t from = places.size() * run / runs, to = places.size() * (run + 1) / runs;
    for (size_t i = from; i < to; ++i) check::CheckPage(data, bulk, places[i], values, keep);
  };
  {
    std::vector<std::jthread> workers;
    for (size_t run = 1; run < runs; ++run) workers.emplace_back(checkRun, run);
    checkRun(0);
  }
  std::vector<check::InputFault> faults = std::move(found.front());
  for (size_t run = 1; run < runs; ++run)
    faults.insert(faults.end(), std::make_move_iterator(found[run].begin()), std::make_move_iterator(found[run].end()));
  return faults;
}

}  // namespace inpc
