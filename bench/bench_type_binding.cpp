// Script type binding hot paths: cached type and method lookups, overload resolution,
// arithmetic and conversions, as a script evaluation repeats them.

#include <benchmark/benchmark.h>

#include "script/interpreter/Registry.h"
#include "script/interpreter/TypeConversions.h"

using namespace ZibScript;

static void BM_ResolveTypeCached(benchmark::State& state) {
  // This first lookup runs outside the timed loop, so a cost paid once per name stays out of the
  // figures.
  TypeConversions::ResolveType("ZibScript.Test.TestObject");
  for (auto _ : state) benchmark::DoNotOptimize(TypeConversions::ResolveType("ZibScript.Test.TestObject"));
}
BENCHMARK(BM_ResolveTypeCached);

static void BM_ResolveMethodCached(benchmark::State& state) {
  const Type* type = TypeConversions::ResolveType("ZibScript.Test.TestObject");
  for (auto _ : state) benchmark::DoNotOptimize(TypeConversions::ResolveMethod(type, "foo"));
}
BENCHMARK(BM_ResolveMethodCached);

static void BM_OverloadResolution(benchmark::State& state) {
  auto group = TypeConversions::ResolveMethod(TypeConversions::ResolveType("System.Math"), "Max");
  // The argument types are a mixed pair, long and int, so the resolver is not simply handed two
  // equal types. The group and the list are built once, which leaves only the resolution itself in
  // the loop.
  std::vector<const Type*> args{TypeConversions::ResolveType("long"), TypeConversions::ResolveType("int")};
  for (auto _ : state) benchmark::DoNotOptimize(group->resolveMethod(args, nullptr, nullptr));
}
BENCHMARK(BM_OverloadResolution);

static void BM_IntegerAddition(benchmark::State& state) {
  // The operands differ in width, so the timing covers a 64-bit plus 32-bit addition as well as
  // finding the operator from its text.
  Value a = Value::Int64(40), b = Value::Int32(2);
  for (auto _ : state) benchmark::DoNotOptimize(TypeConversions::Operation(a, b, "+"));
}
BENCHMARK(BM_IntegerAddition);

static void BM_ConvertLongToInt(benchmark::State& state) {
  // 40 fits in an int, so this times a narrowing that stays in range.
  Value a = Value::Int64(40);
  const Type* target = TypeConversions::ResolveType("int");
  for (auto _ : state) benchmark::DoNotOptimize(TypeConversions::ConvertType(a, target));
}
BENCHMARK(BM_ConvertLongToInt);

BENCHMARK_MAIN();
