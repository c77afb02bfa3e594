#include "gameplay/DiscoSubstitute.h"
