#pragma once
// An environment variable set (or removed) for one test, its old value put
// back afterwards.
#include <optional>
#include <string>

namespace velvara::testing {

class ScopedEnv {
 public:
  // value: nothing removes the variable.
  ScopedEnv(const char* name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace velvara::testing
