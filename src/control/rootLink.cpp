/*
 * Maps each RootWord to its field in the root's block, so that reading and writing a word go
 * through one table.
 */
#include "rootLink.h"

namespace control {

WordField RootBlockLink::FieldOf(editor::RootWord word) {
  switch (word) {
    case editor::RootWord::kPositionRequest: return RootBlock::positionRequest;
    case editor::RootWord::kReturnMarker: return RootBlock::returnMarker;
    case editor::RootWord::kEditorRunMarker: return RootBlock::editorRunMarker;
    case editor::RootWord::kAutoPrint: return RootBlock::autoPrint;
    case editor::RootWord::kRunAgainRequest: return RootBlock::runAgainRequest;
    case editor::RootWord::kHandBackScreen: return RootBlock::handBackScreen;
    case editor::RootWord::kHandBackAlternative: return RootBlock::handBackAlternative;
    case editor::RootWord::kHandBackPage: return RootBlock::handBackPage;
  }
  // A word without a case falls back to positionRequest, so a new RootWord needs its own case
  // above.
  return RootBlock::positionRequest;
}

}  // namespace control
