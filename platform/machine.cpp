/*
 * Owns the single current machine, creating it on first use and replacing or dropping it on
 * request.
 */
#include "platform/machine.h"

namespace platform {

namespace {
std::unique_ptr<Machine>& current() {
  static std::unique_ptr<Machine> instance;
  return instance;
}
}  // namespace

Machine::Machine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  backend_->attach(graphics, keyboard, mouse);
}

Machine& machine() {
  if (!current()) installMachine(std::make_unique<NullBackend>());
  return *current();
}

Machine& installMachine(std::unique_ptr<Backend> backend) {
  // Destroys the old machine before the new one is built, so the two never exist together.
  current().reset();
  current() = std::make_unique<Machine>(std::move(backend));
  return *current();
}

void removeMachine() {
  current().reset();
}

}  // namespace platform
