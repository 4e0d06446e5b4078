// The hooks that the start-up sequence, the moves and the menus call at their places and that
// later work fills in. Each does nothing yet.
#include "test_nach.h"

namespace window {

}  // namespace window
