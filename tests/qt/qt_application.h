// The one QApplication of a widget test program: made before the first test
// and destroyed after the last one, while main is still running, as Qt needs.
// Unless the environment names a platform, the widgets run offscreen; the
// display scale comes from QT_SCALE_FACTOR as the test's entry sets it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QApplication>(argumentCount_, arguments_);
    }
    void TearDown() override { application_.reset(); }

  private:
    int argumentCount_ = 1;
    char programName_[9] = "ui_tests";
    char* arguments_[2] = {programName_, nullptr};
    std::unique_ptr<QApplication> application_;
};

// gtest owns the environment and runs it around all tests.
inline ::testing::Environment* const qtApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
