// What the data entry editor reads and writes of the root's block. The block
// itself belongs to main control, above the editor; main control implements
// this over it, so that every value is the block's own at every moment.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/inputData.h"
#include "ui/countedString.h"

namespace editor {

// The marker and number words of the block the editor uses.
enum class RootWord : uint8_t {
  kPositionRequest,
  kReturnMarker,
  kEditorRunMarker,
  kAutoPrint,
  kRunAgainRequest,
  // Where the user was at the last hand-back, restored when editing resumes.
  kHandBackScreen,
  kHandBackAlternative,
  kHandBackPage,
};

// Marker words shared with other programs hold this value for "set".
inline constexpr uint16_t kMarkerSet = 12345;

// The data file name and data directory come from the screen data's view
// of the block, so one object serves both.
class RootLink : public data::RootNames {
 public:
  virtual ~RootLink() = default;

  virtual uint16_t Word(RootWord word) const = 0;
  virtual void SetWord(RootWord word, uint16_t value) = 0;
  bool IsSet(RootWord marker) const { return Word(marker) == kMarkerSet; }

  // Nonzero: SI Metric.
  virtual uint8_t MetricUnits() const = 0;
  virtual void SetMetricUnits(uint8_t value) = 0;

  // Texts: a setter keeps the first 80 characters.
  virtual ui::CountedString<80> Message() const = 0;
  virtual void SetMessage(std::string_view text) = 0;
  virtual void SetDataFileName(std::string_view text) = 0;
};

}  // namespace editor
