// Where keys and mouse reports come from: the terminal, or a test script.
#pragma once

#include "keyboardBuffer.h"
#include "mouseDriver.h"

namespace platform {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Takes in what has arrived, waiting up to timeoutMs for something when
  // nothing has (0: do not wait). Keys go to the keyboard buffer, shift
  // changes to its flags, mouse reports to the driver.
  virtual void Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) = 0;
  // True when the source can give no more input (a finished test script, a
  // closed terminal): a program waiting for a key then stops.
  virtual bool Exhausted() const { return false; }
};

}  // namespace platform
