#include "bank.h"
