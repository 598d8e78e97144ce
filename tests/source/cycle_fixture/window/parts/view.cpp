#include "window/parts/view.h"
#include "window/box.h"
