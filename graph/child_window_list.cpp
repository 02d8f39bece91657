#include "graph/child_window_list.h"

#include <string_view>

#include "graph/graph_session.h"
#include "graph/readout.h"
#include "ui/input.h"

namespace graph {

namespace {

// The kinds that have an open flag, in the order the flags are kept.
constexpr std::string_view kFlaggedKinds = "CPKDALONG";

std::uint16_t kindBit(char kind) {
  const std::size_t at = kFlaggedKinds.find(kind);
  return at == std::string_view::npos ? 0 : static_cast<std::uint16_t>(1u << at);
}

// The rectangle a window covers for the overlap test: columns x − 1 … x + width and rows
// y … y + height, ends included.
bool overlap(const ui::Button& a, const ui::Button& b) {
  return a.x - 1 <= b.x + b.width && b.x - 1 <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

// Marks the windows to take off and draw again for raising node: with R the raised node,
// every later window of another kind that overlaps R; if there was one, R too, and the
// same again with the node after R, until a node overlaps nothing after it.
void markOverlaps(ChildWindowList::Nodes& nodes, ChildWindowList::Nodes::iterator raised) {
  for (ChildWindowList::Node& node : nodes) node.redraw = false;
  for (auto r = raised; r != nodes.end(); ++r) {
    bool marked = false;
    for (auto w = r; w != nodes.end(); ++w) {
      if (w->window->kindCode != r->window->kindCode && overlap(*w->window, *r->window)) {
        w->redraw = true;
        marked = true;
      }
    }
    if (!marked) break;
    r->redraw = true;
  }
}

ChildWindowList::Nodes::iterator iteratorOf(ChildWindowList::Nodes& nodes,
                                            const ChildWindowList::Node& node) {
  for (auto it = nodes.begin(); it != nodes.end(); ++it) {
    if (&*it == &node) return it;
  }
  return nodes.end();
}

}  // namespace

ChildWindowList::ChildWindowList(std::unique_ptr<ui::FieldGroup> quantityBar)
    : quantityBar_(quantityBar.get()) {
  Node& node = nodes_.emplace_back();
  node.window = std::move(quantityBar);
  node.front = true;
  node.redraw = true;
  cursor = frontNode = &node;
}

ChildWindowList::~ChildWindowList() {
  while (!nodes_.empty()) nodes_.pop_front();
}

bool ChildWindowList::isOpen(char kind) const {
  return (openKinds_ & kindBit(kind)) != 0;
}

void ChildWindowList::setOpen(char kind, bool open) {
  if (open) {
    openKinds_ |= kindBit(kind);
  } else {
    openKinds_ &= static_cast<std::uint16_t>(~kindBit(kind));
  }
}

void ChildWindowList::moveToEnd(Node& node) {
  nodes_.splice(nodes_.end(), nodes_, iteratorOf(nodes_, node));
  std::int16_t number = 0;
  for (Node& each : nodes_) each.stackingNumber = number++;
}

void hideChildWindows(ChildWindowList& list) {
  if (!list.childrenShown) return;
  list.childrenShown = false;
  ui::hidePointer(ui::mouseState());
  for (auto node = list.nodes().rbegin(); node != list.nodes().rend(); ++node) {
    if (node->redraw && node->shown) {
      node->shown = false;
      node->window->hide();
    }
  }
}

void showChildWindows(ChildWindowList& list) {
  if (list.childrenShown) return;
  list.childrenShown = true;
  ui::hidePointer(ui::mouseState());
  for (ChildWindowList::Node& node : list.nodes()) {
    if (node.redraw && !node.shown) {
      node.shown = true;
      node.window->draw();
      if (!node.front) node.window->unhighlight();
      const GraphWindow* window = currentWindow();
      if (node.window.get() == &list.quantityBar() && window != nullptr) {
        showTimeReadouts(list.quantityBar(), window->xQuantity, window->yQuantity);
      }
    }
    node.redraw = true;
  }
}

void bringChildToFront(ChildWindowList& list) {
  ui::MouseState& mouse = ui::mouseState();
  if (!list.childrenShown || list.cursor == nullptr) {
    ui::showPointer(mouse);
    return;
  }
  ChildWindowList::Node& raised = *list.cursor;
  if (&raised != &list.lastNode()) {
    ui::hidePointer(mouse);
    ChildWindowList::Node& front = *list.frontNode;
    if (front.shown) front.window->unhighlight();
    front.front = false;
    list.frontNode = &raised;
    markOverlaps(list.nodes(), iteratorOf(list.nodes(), raised));
    hideChildWindows(list);
    list.moveToEnd(raised);
    showChildWindows(list);
  }
  ChildWindowList::Node& last = list.lastNode();
  // Only the last node may carry the front mark.
  if (list.frontNode != &last) {
    if (list.frontNode->shown) list.frontNode->window->unhighlight();
    list.frontNode->front = false;
  }
  list.frontNode = &last;
  last.front = true;
  if (last.shown) last.window->highlight();
  ui::showPointer(mouse);
}

void raiseChildOfKind(ChildWindowList& list, analysis::ResultKind kind) {
  // A results table's window kind is its result kind's letter.
  raiseChildOfKind(list, static_cast<char>(kind));
}

void raiseChildOfKind(ChildWindowList& list, char kind) {
  for (ChildWindowList::Node& node : list.nodes()) {
    if (node.window->kindCode == kind) {
      list.cursor = &node;
      bringChildToFront(list);
      return;
    }
  }
}

ui::Button& registerChildWindow(ChildWindowList& list, std::unique_ptr<ui::Button> window) {
  ChildWindowList::Node& previous = *list.frontNode;
  ChildWindowList::Node& node = list.nodes().emplace_back();
  node.window = std::move(window);
  node.stackingNumber = static_cast<std::int16_t>(list.count + 1);
  node.front = node.shown = node.redraw = true;
  if (previous.shown) previous.window->unhighlight();
  previous.front = false;
  list.frontNode = &node;
  node.window->draw();
  node.window->highlight();
  list.setOpen(node.window->kindCode, true);
  ++list.count;
  return *node.window;
}

}  // namespace graph
