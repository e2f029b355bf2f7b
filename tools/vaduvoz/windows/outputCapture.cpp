// No capture on Windows yet: the window display is not built there.
#include "vaduvoz/outputCapture.h"

namespace vaduvoz {

struct OutputCapture::Copier {};

OutputCapture::OutputCapture() = default;
OutputCapture::~OutputCapture() = default;
void OutputCapture::Begin() {}
void OutputCapture::End() {}

}  // namespace vaduvoz
