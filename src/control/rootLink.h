// The editor's and the screen data's view of the root's block, answered from
// the block itself, so that every value is the block's own at every moment.
#pragma once

#include "rootBlock.h"
#include "data/dataFileRoot.h"
#include "editor/rootLink.h"

namespace control {

// One object serves both interfaces over one block, so a value set through one is what the other
// reads next.
class RootBlockLink final : public editor::RootLink, public data::DataFileRoot {
 public:
  // Keeps a reference and not a copy, so the RootBlock must outlive the link.
  explicit RootBlockLink(RootBlock& root) : root_(root) {}

  ui::CountedString<80> DataFileName() const override { return root_.Get(RootBlock::dataFileName); }
  ui::CountedString<64> DataDirectory() const override { return root_.Get(RootBlock::dataDirectory); }
  uint16_t Word(editor::RootWord word) const override { return root_.Get(FieldOf(word)); }
  // Uses the same mapping as Word, so kAutoPrint is read and written at offset 467.
  void SetWord(editor::RootWord word, uint16_t value) override { root_.Set(FieldOf(word), value); }
  uint8_t MetricUnits() const override { return root_.Get(RootBlock::metricUnits); }
  void SetMetricUnits(uint8_t value) override { root_.Set(RootBlock::metricUnits, value); }
  ui::CountedString<80> Message() const override { return root_.Get(RootBlock::message); }
  void SetMessage(std::string_view text) override { root_.Set(RootBlock::message, text); }
  void SetDataFileName(std::string_view text) override { root_.Set(RootBlock::dataFileName, text); }

  // The same field that Word gives for kPositionRequest, so a change through either way shows in
  // both.
  uint16_t PositionRequest() const override { return root_.Get(RootBlock::positionRequest); }
  void SetPositionRequest(uint16_t value) override { root_.Set(RootBlock::positionRequest, value); }
  uint16_t PositionLine() const override { return root_.Get(RootBlock::positionLine); }
  uint16_t CurrentField() const override { return root_.Get(RootBlock::currentField); }
  void SetCurrentField(uint16_t value) override { root_.Set(RootBlock::currentField, value); }
  // Each number is stored in a 16-bit word and must lie in 0 to 65535; -1 would be stored as
  // 65535.
  void SetHandBackPosition(int screen, int alternative, int page) override {
    root_.Set(RootBlock::handBackScreen, static_cast<uint16_t>(screen));
    root_.Set(RootBlock::handBackAlternative, static_cast<uint16_t>(alternative));
    root_.Set(RootBlock::handBackPage, static_cast<uint16_t>(page));
  }

 private:
  // Static because the field depends on the word alone, not on the block.
  static WordField FieldOf(editor::RootWord word);
  RootBlock& root_;
};

}  // namespace control
