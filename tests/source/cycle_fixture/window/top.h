#pragma once
#include "window/box.h"
