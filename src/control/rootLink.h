// The editor's and the screen data's view of the root's block, answered from
// the block itself, so that every value is the block's own at every moment.
#pragma once

#include "rootBlock.h"
#include "editor/rootLink.h"

namespace control {

class RootBlockLink final : public editor::RootLink {
 public:
  explicit RootBlockLink(RootBlock& root) : root_(root) {}

  ui::CountedString<80> DataFileName() const override { return root_.Get(RootBlock::dataFileName); }
  ui::CountedString<64> DataDirectory() const override { return root_.Get(RootBlock::dataDirectory); }
  uint16_t Word(editor::RootWord word) const override { return root_.Get(FieldOf(word)); }
  void SetWord(editor::RootWord word, uint16_t value) override { root_.Set(FieldOf(word), value); }
  uint8_t MetricUnits() const override { return root_.Get(RootBlock::metricUnits); }
  void SetMetricUnits(uint8_t value) override { root_.Set(RootBlock::metricUnits, value); }
  ui::CountedString<80> Message() const override { return root_.Get(RootBlock::message); }
  void SetMessage(std::string_view text) override { root_.Set(RootBlock::message, text); }
  void SetDataFileName(std::string_view text) override { root_.Set(RootBlock::dataFileName, text); }

 private:
  static WordField FieldOf(editor::RootWord word);
  RootBlock& root_;
};

}  // namespace control
