#include "window/box.h"
