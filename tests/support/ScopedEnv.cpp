/*
 * Saves the variable's prior value, or that it was unset, then sets or removes it; the destructor
 * puts back exactly that prior state.
 */
#include "tests/support/ScopedEnv.h"

#include <stdlib.h>

namespace velvara::testing {

// name_ keeps the caller's pointer, not a copy, so the name string must outlive this object.
ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
  if (const char* old = getenv(name)) old_ = old;
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    setenv(name_, old_->c_str(), 1);
  } else {
    unsetenv(name_);
  }
}

}  // namespace velvara::testing
