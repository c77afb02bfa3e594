#include "frame/BoostName.h"
