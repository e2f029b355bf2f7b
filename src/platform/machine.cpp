#include "machine.h"

namespace platform {

Terminal Machine::UserTerminal() { return Terminal{video, keyboard, mouse, display, input, speaker}; }

}  // namespace platform
