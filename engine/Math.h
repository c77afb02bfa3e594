#pragma once
// Every math type in one include, for code that uses several: vectors, colours, rectangles,
// rotations and matrices are plain structs with public fields. Headers that need one or two
// include those instead (Vector.h, Color.h, Rect.h, Quaternion.h, Matrix4x4.h, Mathf.h).

#include "engine/Color.h"
#include "engine/Mathf.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"
#include "engine/Vector.h"
