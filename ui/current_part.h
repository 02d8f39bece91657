#pragma once

namespace ui {

// Makes one part of the running program reachable from anywhere below the program object:
// a part holds a CurrentPart of itself as its first member, which points the part's type at it
// for as long as it lives and points back at the part it replaced when it ends. A test's fresh
// program thus stands in for the one before and leaves it as it was. It never owns the part.
template <class Part>
class CurrentPart {
 public:
  explicit CurrentPart(Part& part) : previous_(slot()) { slot() = &part; }
  ~CurrentPart() { slot() = previous_; }
  CurrentPart(const CurrentPart&) = delete;
  CurrentPart& operator=(const CurrentPart&) = delete;

  // The part of the program that runs now; only valid while a program object lives.
  static Part& get() { return *slot(); }

 private:
  static Part*& slot() {
    static Part* current = nullptr;
    return current;
  }

  Part* previous_;
};

}  // namespace ui
