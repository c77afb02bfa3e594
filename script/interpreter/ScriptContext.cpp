/*
 * Holds the variables scripts share and the process-wide set of objects to clean up after a run.
 * Script::Run evaluates in the context's root frame, then resets its flow control and calls
 * CleanupReferences. RunTests drives the same path with small scripts cut from a text, reading
 * "$result" from this context after each and logging the outcome.
 */
#include "script/interpreter/ScriptContext.h"

#include <exception>
#include <vector>

#include "engine/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptError.h"

namespace ZibScript {

namespace {

std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

std::string CommasToPoints(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return Trim(text);
}

// The chain of causes below an error, one per line: the closest thing to a stack trace a
// script failure has.
std::string CauseTrace(std::exception_ptr cause) {
  std::string trace;
  // Each pass rethrows one cause to learn its type. Only a ScriptError can name a further cause;
  // any other exception ends the chain.
  while (cause) {
    try {
      std::rethrow_exception(cause);
    } catch (const ScriptError& error) {
      trace += std::string(trace.empty() ? "" : "\n") + "  at " + error.what();
      cause = error.Cause();
    } catch (const std::exception& error) {
      trace += std::string(trace.empty() ? "" : "\n") + "  at " + error.what();
      cause = nullptr;
    } catch (...) {
      cause = nullptr;
    }
  }
  return trace;
}

}  // namespace

ScriptContext::ScriptContext() : _context(this) {}

std::unordered_set<ICleanable*>& ScriptContext::CleanupList() {
  // Never destroyed: objects still registered at exit may take themselves out late.
  static auto* list = new std::unordered_set<ICleanable*>();
  return *list;
}

ScriptContext& ScriptContext::GlobalContext() {
  CleanupList();
  // Lives until the process ends, with everything its root frame holds.
  static auto* global = new ScriptContext();
  return *global;
}

Value ScriptContext::GetVariable(const std::string& identifier) {
  LocalVariable* variable = _context.GetVariable(identifier);
  // An unknown name and a variable holding null look the same to the caller.
  return variable ? variable->currentValue : Value();
}

void ScriptContext::ResetFlowControl() { _context.ResetFlowControl(); }

void ScriptContext::AddToCLeanupList(ICleanable* cleanable) {
  if (cleanable) CleanupList().insert(cleanable);
}

void ScriptContext::RemoveFromCleanupList(ICleanable* cleanable) { CleanupList().erase(cleanable); }

void ScriptContext::CleanupReferences() {
  // Taken out first: a cleanup may register again for a later run.
  std::unordered_set<ICleanable*> registered;
  // Swapping also keeps the loop valid: an insert into the set being walked could rehash it and
  // invalidate the iterators.
  registered.swap(CleanupList());
  for (ICleanable* cleanable : registered) cleanable->Cleanup();
}

void ScriptContext::RunTests(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Runs one step past the end so that a last line without a line break is kept. In "a\r\nb" the
  // '\r' ends "a", the '\n' finds an empty stretch and adds nothing, and the end of the text
  // closes "b".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }

  std::string buffer;
  for (const std::string& line : lines) {
    // Lines pile up until one starts with EXPECT, which then runs them as a single script and
    // compares the result with its quoted text.
    if (Trim(line).rfind("EXPECT", 0) != 0) {
      buffer += line + "\n";
      continue;
    }
    size_t open = line.find('"');
    size_t close = open == std::string::npos ? std::string::npos : line.find('"', open + 1);
    // Thrown outside the try below, so a malformed expectation stops the whole run instead of
    // counting as one failed test.
    if (close == std::string::npos) throw ScriptError("Test expectation without a quoted text: " + Trim(line));
    std::string expected = line.substr(open + 1, close - open - 1);

    try {
      Script script(buffer, Script::Default);
      script.Run(this);
      Value result = GetVariable("$result");
      // Commas become points on both sides, so a result printed as "1,5" under another number
      // format matches an expected "1.5". A result that is not a string fails and is logged as
      // null.
      if (result.IsString() && CommasToPoints(result.AsString()) == CommasToPoints(expected)) {
        engine::Log::Info("Test OK");
      } else {
        std::string output = result.IsString() ? result.AsString() : "null";
        engine::Log::Error("Test Failed " + expected + "\n Incorrect Output : " + output);
      }
    } catch (const ScriptError& error) {
      engine::Log::Error("Test Failed " + expected + "\n" + error.what() + "\n" + CauseTrace(error.Cause()));
    } catch (const std::exception& error) {
      engine::Log::Error("Test Failed " + expected + "\n" + error.what() + "\n");
    }
    // Cleared after success and failure alike, so the next script starts with its own lines only.
    buffer.clear();
  }
}

}  // namespace ZibScript
