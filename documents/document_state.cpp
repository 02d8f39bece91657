/*
 * Hands out the DocumentState that ui::CurrentPart provides, by reference.
 */
#include "documents/document_state.h"

#include "ui/current_part.h"

namespace documents {

DocumentState& documentState() {
  return ui::CurrentPart<DocumentState>::get();
}

}  // namespace documents
