#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/quantity_functions.h"
#include "parameters/parameter_window.h"
#include "tests/support/curve_builder.h"
#include "tests/support/script_machine.h"

namespace parameters_test {

// A window holding one curve of the path's kind, filled with points (an isotherm unless told),
// and the curve's form.
class ParameterFormTest : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    program_.emplace();
    test_support::installScript("wait 1\n");
  }
  void TearDown() override {
    form.reset();
    program_.reset();
  }

  curve::Curve& open(const std::string& path, const std::vector<curve::PointValues>& points =
                                                  test_support::isothermPoints()) {
    graph::session().currentPath = path;
    curve::Curve& c = graph::newWindowWithCurve();
    c.fileName = path;
    c.fileDate = "05-03-97";
    if (c.isDeposition) c.depositionList = curve::makeDepositionList();
    test_support::fillPoints(c, points, graph::currentWindow()->xQuantity,
                             graph::currentWindow()->yQuantity);
    return c;
  }

  parameters::ParameterWindow& build(curve::Curve& c) {
    form = parameters::buildParameterWindow(c, graph::largestArea());
    return *form;
  }

  std::string& text(const std::string& label) {
    ui::EditField* f = form->field(label);
    EXPECT_NE(f, nullptr) << label;
    // A missing label is recorded as a failure and yields this empty string, so the returned
    // reference stays valid and the test runs on.
    static std::string none;
    return f != nullptr ? f->valueText : none;
  }

  // The field's text as the user types it in: a commit reads it.
  void type(const std::string& label, const std::string& typed) {
    text(label) = typed;
    if (const ui::EditField* f = form->field(label)) form->noteEdited(*f);
  }

  std::unique_ptr<parameters::ParameterWindow> form;
};

}  // namespace parameters_test
