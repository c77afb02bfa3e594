# Generates the ZibScript lexer and parser from the two grammars at build time.
# Included by script/CMakeLists.txt before the zibscript library is defined.
find_program(ANTLR4_TOOL antlr4 REQUIRED)
find_package(antlr4-runtime REQUIRED)

# clang deletes the runtime's Vocabulary default constructor (const members without an
# initialiser) where g++ accepts it: the fuzz build reads a copy of the runtime's headers with
# initialisers added, which changes no layout.
if(TOLLAMER_FUZZ)
  set(_zib_patched_runtime ${CMAKE_BINARY_DIR}/antlr4-runtime-headers)
  file(COPY ${ANTLR4_INCLUDE_DIR}/ DESTINATION ${_zib_patched_runtime})
  file(READ ${_zib_patched_runtime}/Vocabulary.h _zib_vocabulary)
  string(REGEX REPLACE "(std::vector<std::string> const _[a-zA-Z]+);" "\\1{};" _zib_vocabulary "${_zib_vocabulary}")
  file(WRITE ${_zib_patched_runtime}/Vocabulary.h "${_zib_vocabulary}")
  set(ANTLR4_INCLUDE_DIR ${_zib_patched_runtime})
endif()

set(_zib_grammar_dir ${CMAKE_CURRENT_LIST_DIR})
set(ZIBSCRIPT_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/grammar_generated)
set(_zib_gen ${ZIBSCRIPT_GENERATED_DIR})

set(ZIBSCRIPT_GENERATED_SOURCES
  ${_zib_gen}/CSharpLexer.cpp
  ${_zib_gen}/CSharpParser.cpp
  ${_zib_gen}/CSharpParserVisitor.cpp
  ${_zib_gen}/CSharpParserListener.cpp)
set(_zib_generated_headers
  ${_zib_gen}/CSharpLexer.h
  ${_zib_gen}/CSharpParser.h
  ${_zib_gen}/CSharpParserVisitor.h
  ${_zib_gen}/CSharpParserListener.h)

# The generated default visitor and listener are replaced by our own templated
# ones (script/grammar/), so their files are dropped to keep the names free.
add_custom_command(
  OUTPUT ${ZIBSCRIPT_GENERATED_SOURCES} ${_zib_generated_headers}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_zib_gen}
  COMMAND ${ANTLR4_TOOL} -Dlanguage=Cpp -package csharp_grammar -Werror
          -o ${_zib_gen} -Xexact-output-dir ${_zib_grammar_dir}/CSharpLexer.g4
  COMMAND ${ANTLR4_TOOL} -Dlanguage=Cpp -package csharp_grammar -Werror -visitor -listener
          -lib ${_zib_gen} -o ${_zib_gen} -Xexact-output-dir ${_zib_grammar_dir}/CSharpParser.g4
  COMMAND ${CMAKE_COMMAND} -E rm -f
          ${_zib_gen}/CSharpParserBaseVisitor.h ${_zib_gen}/CSharpParserBaseVisitor.cpp
          ${_zib_gen}/CSharpParserBaseListener.h ${_zib_gen}/CSharpParserBaseListener.cpp
  DEPENDS ${_zib_grammar_dir}/CSharpLexer.g4 ${_zib_grammar_dir}/CSharpParser.g4
  COMMENT "Generating the ZibScript lexer and parser"
  VERBATIM)

# Generated code is not ours to keep warning-free; the grammar has a token
# named NULL, so the macro is undefined before the generated headers are read.
set_source_files_properties(${ZIBSCRIPT_GENERATED_SOURCES} PROPERTIES
  COMPILE_OPTIONS "-w;-include;${_zib_grammar_dir}/GeneratedPrelude.h")

function(zibscript_configure target)
  # Listed so that the generator runs before anything of the target compiles.
  target_sources(${target} PRIVATE ${_zib_generated_headers})
  # The 4.7 tool's output compiles against the 4.9 runtime only without char8_t;
  # headers that include generated code need the same flag, hence PUBLIC.
  target_compile_options(${target} PUBLIC -fno-char8_t)
  target_include_directories(${target} SYSTEM PUBLIC ${ANTLR4_INCLUDE_DIR} ${ZIBSCRIPT_GENERATED_DIR})
  # Linked statically: the first parse of a process would otherwise spend
  # milliseconds binding the run time's symbols.
  target_link_libraries(${target} PUBLIC antlr4_static)
endfunction()
