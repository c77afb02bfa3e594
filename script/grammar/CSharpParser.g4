// ZibScript parser: a reduced C# statement and expression syntax. Rule order
// fixes the rule indexes that tree dumps and the syntax-tree builder rely on.
parser grammar CSharpParser;

options { tokenVocab = CSharpLexer; }

// Words the lexer reads as identifiers; rules that name them never match.
tokens {
    DYNAMIC, BASE, SIZEOF, ASYNC, GOTO, PARAMS, ABSTRACT, CATCH, CHECKED, CLASS,
    CONST, DELEGATE, ENUM, EVENT, EXPLICIT, EXTERN, FINALLY, IMPLICIT, INTERFACE,
    INTERNAL, LOCK, NAMESPACE, OPERATOR, OVERRIDE, PRIVATE, PROTECTED, PUBLIC,
    READONLY, SEALED, STACKALLOC, STATIC, STRUCT, THIS, THROW, TRY, UNCHECKED,
    UNSAFE, VIRTUAL, VOLATILE, ADD, ALIAS, ASCENDING, AWAIT, DESCENDING, EQUALS,
    FROM, GET, GROUP, INTO, JOIN, LET, NAMEOF, ON, ORDERBY, PARTIAL, REMOVE, SET,
    YIELD
}

namespace_or_type_name
    : identifier type_argument_list? ('.' identifier type_argument_list?)* ('.' '*')?
    ;

type_
    : base_type rank_specifier*
    ;

base_type
    : simple_type
    | class_type
    ;

simple_type
    : numeric_type
    | BOOL
    ;

numeric_type
    : integral_type
    | floating_point_type
    | DECIMAL
    ;

integral_type
    : BYTE | CHAR | INT | LONG | SBYTE | SHORT | UINT | ULONG | USHORT
    ;

floating_point_type
    : DOUBLE | FLOAT
    ;

class_type
    : namespace_or_type_name
    | OBJECT
    | DYNAMIC
    | STRING
    ;

type_argument_list
    : '<' type_ (',' type_)* '>'
    ;

argument_list
    : argument (',' argument)*
    ;

argument
    : expression
    ;

expression
    : assignment
    | non_assignment_expression
    ;

non_assignment_expression
    : lambda_expression
    | conditional_expression
    ;

assignment
    : unary_expression assignment_operator expression
    ;

assignment_operator
    : '='
    | '+='
    | '-='
    | '*='
    | '/='
    | '%='
    | '&='
    | '|='
    | '^='
    | '<<='
    | right_shift_assignment
    ;

conditional_expression
    : null_coalescing_expression ('?' expression ':' expression)?
    ;

null_coalescing_expression
    : conditional_or_expression ('??' null_coalescing_expression)?
    ;

conditional_or_expression
    : conditional_and_expression ('||' conditional_and_expression)*
    ;

conditional_and_expression
    : inclusive_or_expression ('&&' inclusive_or_expression)*
    ;

inclusive_or_expression
    : exclusive_or_expression ('|' exclusive_or_expression)*
    ;

exclusive_or_expression
    : and_expression ('^' and_expression)*
    ;

and_expression
    : equality_expression ('&' equality_expression)*
    ;

equality_expression
    : relational_expression (('==' | '!=') relational_expression)*
    ;

relational_expression
    : shift_expression (('<' | '>' | '<=' | '>=') shift_expression | IS isType | AS type_)*
    ;

shift_expression
    : additive_expression (('<<' | right_shift) additive_expression)*
    ;

additive_expression
    : multiplicative_expression (('+' | '-') multiplicative_expression)*
    ;

multiplicative_expression
    : unary_expression (('*' | '/' | '%') unary_expression)*
    ;

unary_expression
    : primary_expression
    | '+' unary_expression
    | '-' unary_expression
    | '!' unary_expression
    | '~' unary_expression
    | '++' unary_expression
    | '--' unary_expression
    | '(' type_ ')' unary_expression
    | '&' unary_expression
    | '*' unary_expression
    ;

primary_expression
    : pe=primary_expression_start bracket_expression*
      ((member_access | method_invocation | '++' | '--') bracket_expression*)*
    ;

primary_expression_start
    : literal                                  # LiteralExpression
    | identifier type_argument_list?           # SimpleNameExpression
    | '(' expression ')'                       # ParenthesisExpressions
    | predefined_type                          # MemberAccessExpression
    | LITERAL_ACCESS                           # LiteralAccessExpression
    | BASE ('.' identifier type_argument_list? | '[' expression_list ']') # BaseAccessExpression
    | NEW ( type_ ( object_creation_expression
                  | object_or_collection_initializer
                  | '[' expression_list ']' rank_specifier* array_initializer?
                  | rank_specifier+ array_initializer
                  )
          | rank_specifier array_initializer
          )                                    # ObjectCreationExpression
    | TYPEOF '(' (unbound_type_name | type_ | VOID) ')' # TypeofExpression
    | SIZEOF '(' type_ ')'                     # SizeofExpression
    ;

member_access
    : '.' identifier type_argument_list?
    ;

bracket_expression
    : '?'? '[' expression (',' expression)* ']'
    ;

predefined_type
    : BOOL | BYTE | CHAR | DECIMAL | DOUBLE | FLOAT | INT | LONG
    | OBJECT | SBYTE | SHORT | STRING | UINT | ULONG | USHORT
    ;

expression_list
    : expression (',' expression)*
    ;

object_or_collection_initializer
    : collection_initializer
    ;

initializer_value
    : expression
    | object_or_collection_initializer
    ;

collection_initializer
    : '{' element_initializer (',' element_initializer)* ','? '}'
    ;

element_initializer
    : non_assignment_expression
    | '{' expression_list '}'
    ;

member_declarator_list
    : member_declarator (',' member_declarator)*
    ;

member_declarator
    : primary_expression
    | identifier '=' expression
    ;

unbound_type_name
    : identifier (generic_dimension_specifier? | '::' identifier generic_dimension_specifier?)
      ('.' identifier generic_dimension_specifier?)*
    ;

generic_dimension_specifier
    : '<' ','* '>'
    ;

isType
    : type_ rank_specifier* '?'?
    ;

lambda_expression
    : ASYNC? anonymous_function_signature right_arrow anonymous_function_body
    ;

anonymous_function_signature
    : '(' ')'
    | '(' explicit_anonymous_function_parameter_list ')'
    | identifier
    ;

explicit_anonymous_function_parameter_list
    : explicit_anonymous_function_parameter (',' explicit_anonymous_function_parameter)*
    ;

explicit_anonymous_function_parameter
    : type_ identifier ('=' expression)?
    ;

anonymous_function_body
    : expression
    | block
    ;

statement
    : local_variable_declaration ';'           # DeclarationStatement
    | (type_ | VOID) method_declaration        # FunctionDeclarationStatement
    | embedded_statement                       # EmbeddedStatement
    | USING namespace_or_type_name ';'         # UsingClassDirective
    ;

embedded_statement
    : block
    | simple_embedded_statement
    ;

simple_embedded_statement
    : ';'                                                          # TheEmptyStatement
    | expression ';'                                               # ExpressionStatement
    | IF '(' expression ')' if_body (ELSE if_body)?                # IfStatement
    | SWITCH '(' expression ')' '{' switch_section* '}'            # SwitchStatement
    | WHILE '(' expression ')' embedded_statement                  # WhileStatement
    | DO embedded_statement WHILE '(' expression ')' ';'           # DoStatement
    | FOR '(' for_initializer? ';' expression? ';' for_iterator? ')' embedded_statement # ForStatement
    | FOREACH '(' local_variable_type identifier IN expression ')' embedded_statement   # ForeachStatement
    | BREAK ';'                                                    # BreakStatement
    | CONTINUE ';'                                                 # ContinueStatement
    | GOTO (identifier | CASE expression | DEFAULT) ';'            # GotoStatement
    | RETURN expression? ';'                                       # ReturnStatement
    ;

block
    : '{' statement_list? '}'
    ;

local_variable_declaration
    : local_variable_type local_variable_declarator (',' local_variable_declarator)*
    ;

local_variable_type
    : VAR
    | FUNCTION
    | type_
    ;

local_variable_declarator
    : identifier ('=' local_variable_initializer)?
    ;

local_variable_initializer
    : expression
    | array_initializer
    ;

if_body
    : block
    | simple_embedded_statement
    ;

switch_section
    : switch_label+ statement_list
    ;

switch_label
    : CASE expression ':'
    | DEFAULT ':'
    ;

statement_list
    : statement+
    ;

for_initializer
    : local_variable_declaration
    | expression (',' expression)*
    ;

for_iterator
    : expression (',' expression)*
    ;

qualified_identifier
    : identifier ('.' identifier)*
    ;

type_parameter_list
    : '<' type_ (',' type_)* '>'
    ;

class_base
    : ':' class_type (',' namespace_or_type_name)*
    ;

interface_type_list
    : namespace_or_type_name (',' namespace_or_type_name)*
    ;

variable_initializer
    : expression
    | array_initializer
    ;

return_type
    : type_
    | VOID
    ;

member_name
    : namespace_or_type_name
    ;

method_body
    : block
    | ';'
    ;

formal_parameter_list
    : parameter_array
    | fixed_parameters (',' parameter_array)?
    ;

fixed_parameters
    : fixed_parameter (',' fixed_parameter)*
    ;

fixed_parameter
    : arg_declaration
    | ARGLIST
    ;

parameter_array
    : PARAMS array_type identifier
    ;

array_type
    : type_ ('?'* rank_specifier)+
    ;

rank_specifier
    : '[' ','* ']'
    ;

array_initializer
    : '{' (variable_initializer (',' variable_initializer)* ','?)? '}'
    ;

// The lexer has no '=>', '>>' or '>>=': they are two tokens with nothing between.
right_arrow
    : first='=' second='>' {$first.index + 1 == $second.index}?
    ;

right_shift
    : first='>' second='>' {$first.index + 1 == $second.index}?
    ;

right_shift_assignment
    : first='>' second='>=' {$first.index + 1 == $second.index}?
    ;

literal
    : boolean_literal
    | string_literal
    | INTEGER_LITERAL
    | HEX_INTEGER_LITERAL
    | REAL_LITERAL
    | CHARACTER_LITERAL
    | NULL
    ;

boolean_literal
    : FALSE
    | TRUE
    ;

string_literal
    : REGULAR_STRING
    | VERBATIUM_STRING
    ;

keyword
    : AS | BOOL | BREAK | BYTE | CASE | CHAR | CONTINUE | DECIMAL | DEFAULT | DO
    | DOUBLE | ELSE | FALSE | FIXED | FLOAT | FOR | FOREACH | IF | IN | INT | IS
    | LONG | NEW | NULL | OBJECT | OUT | REF | RETURN | SBYTE | SHORT | STRING
    | SWITCH | TRUE | TYPEOF | UINT | ULONG | USHORT | USING | VOID | WHILE
    | BASE | SIZEOF | GOTO | PARAMS | ABSTRACT | CATCH | CHECKED | CLASS | CONST
    | DELEGATE | ENUM | EVENT | EXPLICIT | EXTERN | FINALLY | IMPLICIT | INTERFACE
    | INTERNAL | LOCK | NAMESPACE | OPERATOR | OVERRIDE | PRIVATE | PROTECTED
    | PUBLIC | READONLY | SEALED | STACKALLOC | STATIC | STRUCT | THIS | THROW
    | TRY | UNCHECKED | UNSAFE | VIRTUAL | VOLATILE
    ;

method_declaration
    : method_member_name '(' formal_parameter_list? ')' (method_body | right_arrow expression ';')
    ;

method_member_name
    : identifier (type_argument_list? '.' identifier)*
    ;

arg_declaration
    : type_ identifier ('=' expression)?
    ;

method_invocation
    : '(' argument_list? ')'
    ;

object_creation_expression
    : '(' argument_list? ')' object_or_collection_initializer?
    ;

identifier
    : ARGLIST | BY | SELECT | VAR | WHEN | WHERE | IDENTIFIER
    | DYNAMIC | ASYNC | ADD | ALIAS | ASCENDING | AWAIT | DESCENDING | EQUALS
    | FROM | GET | GROUP | INTO | JOIN | LET | NAMEOF | ON | ORDERBY | PARTIAL
    | REMOVE | SET | YIELD
    ;
