// The stems of the parse-tree context classes that have their own Accept:
// X(Stem) names CSharpParser::StemContext, visitStem / VisitStem and
// enterStem / EnterStem. Labelled alternatives first, then the plain rules in
// rule order.
#pragma once

// Drives the generation of the listener and visitor interfaces: each list applies the macro passed
// as X to every stem, so one list yields declarations, glue and empty overrides alike. X(Block),
// for instance, becomes VisitBlock and a final visitBlock taking a BlockContext. Nothing is put
// between the expansions, so X has to supply its own semicolons or bodies. A stem belongs in
// exactly one list: a second entry would define the same member twice, and a stem left out of all
// of them would leave the generated operation without an override.
#define ZIBSCRIPT_LABELLED_STEMS(X) \
  X(WhileStatement) X(DoStatement) X(ForeachStatement) X(TheEmptyStatement) \
  X(ForStatement) X(BreakStatement) X(ExpressionStatement) X(ContinueStatement) \
  X(IfStatement) X(ReturnStatement) X(GotoStatement) X(SwitchStatement) \
  X(ObjectCreationExpression) X(TypeofExpression) X(LiteralAccessExpression) \
  X(SimpleNameExpression) X(MemberAccessExpression) X(LiteralExpression) \
  X(BaseAccessExpression) X(SizeofExpression) X(ParenthesisExpressions) \
  X(DeclarationStatement) X(EmbeddedStatement) X(FunctionDeclarationStatement) \
  X(UsingClassDirective)

// Underscores and capitals count, because the stem is pasted into names as it stands:
// Embedded_statement here and EmbeddedStatement above are different context classes. Every line
// but the last needs its trailing backslash.
#define ZIBSCRIPT_PLAIN_STEMS(X) \
  X(Namespace_or_type_name) X(Type_) X(Base_type) X(Simple_type) X(Numeric_type) \
  X(Integral_type) X(Floating_point_type) X(Class_type) X(Type_argument_list) \
  X(Argument_list) X(Argument) X(Expression) X(Non_assignment_expression) \
  X(Assignment) X(Assignment_operator) X(Conditional_expression) \
  X(Null_coalescing_expression) X(Conditional_or_expression) \
  X(Conditional_and_expression) X(Inclusive_or_expression) \
  X(Exclusive_or_expression) X(And_expression) X(Equality_expression) \
  X(Relational_expression) X(Shift_expression) X(Additive_expression) \
  X(Multiplicative_expression) X(Unary_expression) X(Primary_expression) \
  X(Member_access) X(Bracket_expression) X(Predefined_type) X(Expression_list) \
  X(Object_or_collection_initializer) X(Collection_initializer) \
  X(Element_initializer) X(Unbound_type_name) X(Generic_dimension_specifier) \
  X(IsType) X(Lambda_expression) X(Anonymous_function_signature) \
  X(Explicit_anonymous_function_parameter_list) \
  X(Explicit_anonymous_function_parameter) X(Anonymous_function_body) \
  X(Embedded_statement) X(Block) X(Local_variable_declaration) \
  X(Local_variable_type) X(Local_variable_declarator) \
  X(Local_variable_initializer) X(If_body) X(Switch_section) X(Switch_label) \
  X(Statement_list) X(For_initializer) X(For_iterator) X(Variable_initializer) \
  X(Method_body) X(Formal_parameter_list) X(Fixed_parameters) X(Fixed_parameter) \
  X(Parameter_array) X(Array_type) X(Rank_specifier) X(Array_initializer) \
  X(Right_arrow) X(Right_shift) X(Right_shift_assignment) X(Literal) \
  X(Boolean_literal) X(String_literal) X(Method_declaration) \
  X(Method_member_name) X(Arg_declaration) X(Method_invocation) \
  X(Object_creation_expression) X(Identifier)

// Rules that no rule reaches: the generated interfaces name them, ours do not.
#define ZIBSCRIPT_ORPHAN_STEMS(X) \
  X(Initializer_value) X(Member_declarator_list) X(Member_declarator) \
  X(Qualified_identifier) X(Type_parameter_list) X(Class_base) \
  X(Interface_type_list) X(Return_type) X(Member_name) X(Keyword)

// Adding a stem to either list adds pure virtual operations to both interfaces, so every concrete
// listener and visitor must then implement them.
#define ZIBSCRIPT_STEMS(X) ZIBSCRIPT_LABELLED_STEMS(X) ZIBSCRIPT_PLAIN_STEMS(X)
