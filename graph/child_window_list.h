#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "analysis/result_kind.h"
#include "ui/button.h"
#include "ui/field_group.h"

namespace graph {

// The small windows floating over the plot for one curve, in stacking order: the first
// node is the back-most and is always the curve's quantityBar, the last is the front-most.
// The list owns its windows; they are drawn first to last, so later windows lie on top.
class ChildWindowList {
 public:
  struct Node {
    std::unique_ptr<ui::Button> window;
    // 0 for the first node, then 1, 2, … in chain order.
    std::int16_t stackingNumber = 0;
    // The window is the front one and is drawn highlighted.
    bool front = false;
    // The window is on the screen with its saved background.
    bool shown = false;
    // The window takes part in the next hide and show.
    bool redraw = false;
  };
  using Nodes = std::list<Node>;

  // A list holding only the quantityBar: front and redraw marks set, not shown, no kind
  // open. Nothing is drawn.
  explicit ChildWindowList(std::unique_ptr<ui::FieldGroup> quantityBar);
  ChildWindowList(const ChildWindowList&) = delete;
  ChildWindowList& operator=(const ChildWindowList&) = delete;
  // Disposes of the windows from the first to the last.
  ~ChildWindowList();

  Nodes& nodes() { return nodes_; }
  const Nodes& nodes() const { return nodes_; }
  Node& firstNode() { return nodes_.front(); }
  Node& lastNode() { return nodes_.back(); }
  ui::FieldGroup& quantityBar() const { return *quantityBar_; }

  // Whether a window of kindCode kind (one of C, P, K, D, A, L, O, N, G) is in the list.
  bool isOpen(char kind) const;
  void setOpen(char kind, bool open);

  // Moves the node to the end of the chain and numbers all nodes again from 0.
  void moveToEnd(Node& node);

  // The node an operation works on; a caller names the node to raise by setting it.
  Node* cursor = nullptr;
  // The node carrying the front mark.
  Node* frontNode = nullptr;
  // The windows are on the screen.
  bool childrenShown = false;
  // Windows registered besides the quantityBar; the last node's stacking number.
  std::int16_t count = 0;

 private:
  Nodes nodes_;
  ui::FieldGroup* quantityBar_ = nullptr;
  std::uint16_t openKinds_ = 0;
};

// Takes the windows off the screen, from the front to the back, so that every saved
// background goes back in the right order. Does nothing while they are off. Leaves the
// pointer hidden.
void hideChildWindows(ChildWindowList& list);
// Puts the windows back, from the back to the front, the front one highlighted and the
// others not; afterwards every node takes part in the next hide and show. Does nothing
// while they are on. Leaves the pointer hidden.
void showChildWindows(ChildWindowList& list);
// Raises the cursor node to the front. Only the windows that overlap it, directly or
// through other raised windows, and are of another kind are taken off and drawn again; a
// window that overlaps nothing only gets the front mark and the highlight. Does nothing
// while the windows are off the screen. Shows the pointer.
void bringChildToFront(ChildWindowList& list);
// Raises the first window of that kind, searching from the back.
void raiseChildOfKind(ChildWindowList& list, char kind);
// Raises the results table of that kind.
void raiseChildOfKind(ChildWindowList& list, analysis::ResultKind kind);
// Adds a window as the new front window: the old front window loses its highlight, the new
// one is drawn highlighted and its kind is marked open.
ui::Button& registerChildWindow(ChildWindowList& list, std::unique_ptr<ui::Button> window);

}  // namespace graph
