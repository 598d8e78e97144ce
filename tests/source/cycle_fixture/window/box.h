#pragma once
#include "window/parts/view.h"
