#include "test_nach.h"
