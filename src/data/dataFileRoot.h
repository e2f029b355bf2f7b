// What the data file writer and reader read and write of the root's block
// besides its names (RootNames): the unit system, the data file name, and
// the request of another program to open the place of a line of the file.
// The block belongs to main control, above this library; main control
// implements this over it.
#pragma once

#include <cstdint>
#include <string_view>

namespace data {

// The marker value other programs put in positionRequest to ask for a place.
inline constexpr uint16_t kPositionRequested = 12345;

class DataFileRoot {
 public:
  // Nonzero: the second unit system (SI Metric).
  virtual uint8_t MetricUnits() const = 0;
  virtual void SetMetricUnits(uint8_t value) = 0;
  // Keeps the first 80 characters.
  virtual void SetDataFileName(std::string_view text) = 0;

  // positionRequest, positionLine and currentField of the block.
  virtual uint16_t PositionRequest() const = 0;
  virtual void SetPositionRequest(uint16_t value) = 0;
  virtual uint16_t PositionLine() const = 0;
  virtual uint16_t CurrentField() const = 0;
  virtual void SetCurrentField(uint16_t value) = 0;
  // handBackScreen, handBackAlternative and handBackPage: where editing
  // resumes.
  virtual void SetHandBackPosition(int screen, int alternative, int page) = 0;

 protected:
  ~DataFileRoot() = default;
};

}  // namespace data
