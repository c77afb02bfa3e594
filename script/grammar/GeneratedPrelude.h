// Forced in front of the generated lexer and parser sources: the grammar has a
// token named NULL, so the macro must be gone before their headers are read.
#pragma once
#include <antlr4-runtime.h>
#undef NULL
