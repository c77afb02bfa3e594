// The generated ZibScript lexer and parser. Include this, never the generated
// headers directly: the grammar has a token named NULL, so the macro is set
// aside while they are read (CSharpLexer::NULL is unreachable by name while
// NULL is a macro; compare against TOKEN_NULL instead).
#pragma once

#include <antlr4-runtime.h>

#pragma push_macro("NULL")
#undef NULL
#include "CSharpLexer.h"
#include "CSharpParser.h"
#include "CSharpParserListener.h"
#include "CSharpParserVisitor.h"

namespace csharp_grammar {
// The `null` keyword's token type.
inline constexpr size_t TOKEN_NULL = CSharpLexer::NULL;
}
#pragma pop_macro("NULL")
