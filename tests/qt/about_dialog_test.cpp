// The About dialog: its four ways to close, what does not close it, the owner
// disabled while it is open, both editions' labels, the layout, the logo at its
// own pixel size, and a dialog without a decodable logo.
#include "qt/about_dialog.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "artwork/artwork.h"
#include "text/build_tool.h"
#include "ui_support.h"

namespace {

QPushButton* closeButtonOf(QWidget& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("closeButton"));
}

// Null when the dialog has no such label, which the test with undecodable logos relies on.
QLabel* logoOf(QWidget& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("logoImage"));
}

// The labels other than the logo, in the order findChildren gives them. The tests index the result
// (0 the title, 1 the company line, 4 the label above the build tool), so that order matters.
// Without a logo, logoOf is null and no label is left out.
std::vector<QLabel*> textsOf(QWidget& dialog) {
    std::vector<QLabel*> texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label != logoOf(dialog)) texts.push_back(label);
    }
    return texts;
}

class AboutDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The centring test's expected positions are worked out from this size and place.
        owner.setFixedSize(640, 440);
        owner.move(100, 100);
        owner.show();
        owner.activateWindow();
        // The closing test checks that the owner becomes active again, which means something only
        // if it was active before the dialog opened.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    // Opens the dialog, hands it to whileOpen (which must close it) and
    // returns once the dialog call has returned.
    void run(const std::function<void(QDialog&)>& whileOpen,
             std::span<const std::uint8_t> logo = artwork::logoPng(), int edition = 0) {
        // Set before the dialog opens, because showAboutDialog returns only after it has closed
        // and the checks must run in between.
        modals.onDialog = [&](QWidget& dialog) {
            ownerEnabledWhileOpen = owner.isEnabled();
            auto* aboutWindow = qobject_cast<QDialog*>(&dialog);
            ASSERT_NE(aboutWindow, nullptr);
            whileOpen(*aboutWindow);
        };
        qt::showAboutDialog(&owner, "Sudoku 1.00", logo, edition);
    }

    QWidget owner;
    ModalCloser modals;
    // Starts as true, so that a dialog that never reached the callback fails the check for a
    // disabled owner.
    bool ownerEnabledWhileOpen = true;
};

// closeByName uses these values as indices, so its names must stay in this order.
enum class CloseBy { Escape, Return, CloseBox, CloseButton };

class AboutDialogClosing : public AboutDialogTest, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(AboutDialogClosing, ClosesAndHandsTheOwnerBack) {
    run([](QDialog& dialog) {
        switch (GetParam()) {
            case CloseBy::Escape:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
            case CloseBy::Return:
                // The key goes to the dialog, not to the button; QDialog answers Return by
                // clicking its default button.
                QTest::keyClick(&dialog, Qt::Key_Return);
                break;
            case CloseBy::CloseBox:
                // close() sends the dialog a close event, as the window's own close box does.
                dialog.close();
                break;
            case CloseBy::CloseButton:
                QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
                break;
        }
    });
    EXPECT_EQ(modals.dialogsSeen, 1);
    EXPECT_FALSE(ownerEnabledWhileOpen);
    EXPECT_TRUE(owner.isEnabled());
    // Activation arrives through the event loop, so this waits for it instead of testing at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

std::string closeByName(const ::testing::TestParamInfo<CloseBy>& test) {
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique within the suite.
    static const char* const kNames[] = {"Escape", "Return", "CloseBox", "CloseButton"};
    return kNames[static_cast<int>(test.param)];
}

INSTANTIATE_TEST_SUITE_P(FourWays, AboutDialogClosing,
                         ::testing::Values(CloseBy::Escape, CloseBy::Return, CloseBy::CloseBox,
                                           CloseBy::CloseButton),
                         closeByName);

TEST_F(AboutDialogTest, ClicksOnTheLogoOrTheTextsDoNotClose) {
    bool stillOpen = false;
    run([&](QDialog& dialog) {
        QTest::mouseClick(logoOf(dialog), Qt::LeftButton);
        for (QLabel* label : textsOf(dialog)) QTest::mouseClick(label, Qt::LeftButton);
        // A bare spot: right of the logo, which ends at x = 272, below the last text, which ends
        // at y = 224, and left of the Close button at x = 490.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(450, 280));
        stillOpen = dialog.isVisible();
        dialog.close();
    });
    EXPECT_TRUE(stillOpen);
}

TEST_F(AboutDialogTest, LayoutAndLogoAtItsOwnPixelSize) {
    std::vector<std::pair<QString, QRect>> texts;
    QRect logoAt, buttonAt;
    QSize logoPixels, clientSize;
    double logoRatio = 0, dialogRatio = 0;
    bool buttonIsDefault = false;
    // The values are copied out while the dialog is open and compared after it is gone.
    run([&](QDialog& dialog) {
        clientSize = dialog.size();
        for (QLabel* label : textsOf(dialog)) texts.emplace_back(label->text(), label->geometry());
        const QLabel* logo = logoOf(dialog);
        ASSERT_NE(logo, nullptr);
        logoAt = logo->geometry();
        const QPixmap pixmap = logo->pixmap();
        logoPixels = pixmap.size();
        logoRatio = pixmap.devicePixelRatio();
        dialogRatio = dialog.devicePixelRatioF();
        buttonAt = closeButtonOf(dialog)->geometry();
        buttonIsDefault = closeButtonOf(dialog)->isDefault();
        dialog.close();
    });
    EXPECT_EQ(clientSize, QSize(600, 300));
    EXPECT_EQ(logoPixels, QSize(256, 256));
    EXPECT_DOUBLE_EQ(logoRatio, dialogRatio);
    EXPECT_EQ(logoAt.topLeft(), QPoint(16, 16));
    // The pixmap's 256 pixels are device pixels, so the label needs 256 / ratio logical units,
    // rounded up to hold the last column: 204.8 gives 205 at 125 %, and 170.67 gives 171 at 150 %.
    EXPECT_EQ(logoAt.width(), static_cast<int>(std::ceil(256 / dialogRatio)));
    EXPECT_EQ(buttonAt, QRect(490, 256, 94, 28));
    EXPECT_TRUE(buttonIsDefault);

    // Compared as a list, so the order of the labels counts as well. The last text is computed
    // because it depends on the build.
    const std::vector<std::pair<QString, QRect>> expected = {
        {"Sudoku 1.00", {290, 24, 300, 46}},
        {"Brightfold 2026", {290, 80, 300, 20}},
        {"Lead Concept & Design: Jorien Haak", {290, 120, 300, 20}},
        {"Lead Programmer & Debugger: Mira Kessel", {290, 142, 300, 20}},
        {"Created using:", {290, 182, 300, 20}},
        {QString::fromStdString(text::buildToolLine(text::thisBuild())), {290, 204, 300, 20}},
    };
    EXPECT_EQ(texts, expected);
}

TEST_F(AboutDialogTest, TextsAreShownAsWrittenWithTheTitleInItsOwnFont) {
    run([](QDialog& dialog) {
        for (QLabel* label : textsOf(dialog)) {
            // In its default format QLabel would interpret a text that looks like markup.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            EXPECT_EQ(label->buddy(), nullptr);  // so "&" is no mnemonic
            EXPECT_TRUE(label->wordWrap());
        }
        const QLabel* title = textsOf(dialog).front();
        EXPECT_EQ(title->font().pointSize(), 12);
        EXPECT_EQ(title->font().weight(), QFont::Bold);
        EXPECT_EQ(textsOf(dialog)[1]->font(), dialog.font());
        dialog.close();
    });
}

struct EditionLabels {
    int edition;
    QString title, createdUsing, close;
};

std::string editionNumberName(const ::testing::TestParamInfo<EditionLabels>& test) {
    return "Edition" + std::to_string(test.param.edition);
}

class AboutDialogEdition : public AboutDialogTest,
                           public ::testing::WithParamInterface<EditionLabels> {};

TEST_P(AboutDialogEdition, LabelsFollowTheEditionNumber) {
    const EditionLabels& labels = GetParam();
    QString title, createdUsing, close, company;
    run(
        [&](QDialog& dialog) {
            title = dialog.windowTitle();
            createdUsing = textsOf(dialog)[4]->text();
            company = textsOf(dialog)[1]->text();
            close = closeButtonOf(dialog)->text();
            dialog.close();
        },
        artwork::logoPng(), labels.edition);
    EXPECT_EQ(title, labels.title);
    EXPECT_EQ(createdUsing, labels.createdUsing);
    EXPECT_EQ(close, labels.close);
    EXPECT_EQ(company, "Brightfold 2026");
}

// Edition 7 expects the same labels as 1, so a higher number must not fall back to English.
INSTANTIATE_TEST_SUITE_P(Editions, AboutDialogEdition,
                         ::testing::Values(EditionLabels{0, "About", "Created using:", "Close"},
                                           EditionLabels{1, "Over", "Gemaakt met:", "Sluiten"},
                                           EditionLabels{7, "Over", "Gemaakt met:", "Sluiten"}),
                         editionNumberName);

TEST_F(AboutDialogTest, WithoutADecodableLogoTheRestIsUnchanged) {
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    const auto logo = artwork::logoPng();
    // Three ways to fail: no bytes at all, a few bytes that only begin like a PNG, and the first
    // half of the real logo, whose start is intact.
    const std::span<const std::uint8_t> logos[] = {{}, garbage, logo.first(logo.size() / 2)};
    for (const auto& bytes : logos) {
        // This and the count start at values that fail the checks below, in case the callback
        // never runs.
        bool hasLogo = true;
        std::size_t textCount = 0;
        run(
            [&](QDialog& dialog) {
                hasLogo = logoOf(dialog) != nullptr;
                textCount = textsOf(dialog).size();
                QTest::keyClick(&dialog, Qt::Key_Return);
            },
            bytes);
        EXPECT_FALSE(hasLogo) << bytes.size();
        EXPECT_EQ(textCount, 6u);
        EXPECT_TRUE(owner.isEnabled());
    }
}

// Each call builds the dialog afresh and releases all of it (the sanitizer
// build's leak checker watches the memory side of this).
TEST_F(AboutDialogTest, OpeningItRepeatedlyLeavesNothingBehind) {
    // Both counts are taken before the first dialog. One that stayed alive would show up as a
    // top-level window, and also among the owner's children if the owner is its parent.
    const auto topLevels = QApplication::topLevelWidgets().size();
    const auto ownerChildren = owner.children().size();
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        run([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }
    EXPECT_EQ(modals.dialogsSeen, kRounds);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
    EXPECT_EQ(owner.children().size(), ownerChildren);
    EXPECT_TRUE(owner.isEnabled());
}

// The placement rule works on the outer rectangles in device pixels.  The
// offscreen frame is 2 device pixels wide on every side, which Qt reports in
// whole logical units: 2 at 100 % and 125 %, 1 at 150 % and 200 %.  At 150 %
// the owner's outer rectangle is (150, 150, 964, 664) and the dialog's
// 904 x 454: x = 150 + 60 / 2 = 180, y = 150 + 210 / 2 = 255.  At 125 % the
// owner's (125, 125, 805, 555) and the dialog's 755 x 380 give
// y = 125 + 175 / 2 = 212, the half pixel cut off.  Qt places windows at whole
// logical units, and at 125 % device pixel 212 lies between two of them (169
// and 170 give 211 and 213), so there the dialog can only come within a pixel.
TEST_F(AboutDialogTest, CentredByTheIntegerStepsInDevicePixels) {
    const double ratio = owner.devicePixelRatioF();
    const struct {
        double scale;
        QSize frame;  // the owner's outer size in logical units
        // In device pixels. At 100 % the dialog's outer size is 604 x 304, so x = 100 + 40 / 2 =
        // 120 and y = 100 + 140 / 2 = 170. At 200 % the owner is (200, 200, 1284, 884) and the
        // dialog 1204 x 604, so x = 200 + 80 / 2 = 240 and y = 200 + 280 / 2 = 340.
        core::DevicePoint at;
    } expected[] = {{1.0, {644, 444}, {120, 170}},
                    {1.25, {644, 444}, {150, 212}},
                    {1.5, {642, 442}, {180, 255}},
                    {2.0, {642, 442}, {240, 340}}};
    // Comparing doubles with == works here because the four scales have exact binary values.
    const auto scale = std::find_if(std::begin(expected), std::end(expected),
                                    [&](const auto& row) { return row.scale == ratio; });
    ASSERT_NE(scale, std::end(expected)) << ratio;
    // The expected positions hold only for this frame, so a different one stops the test here
    // instead of showing up as a wrong position.
    ASSERT_EQ(owner.frameGeometry(), QRect(QPoint(100, 100), scale->frame))
        << "the offscreen frame";
    const core::DevicePoint wanted = qt::aboutPositionOver(owner, QSize(600, 300));
    EXPECT_EQ(wanted.x, scale->at.x);
    EXPECT_EQ(wanted.y, scale->at.y);

    QPoint shown;
    run([&](QDialog& dialog) {
        shown = dialog.pos();
        dialog.close();
    });
    // At 125 % a y of 170 gives 212.5, rounded to 213, one off the wanted 212. At the other scales
    // the wanted pixels fall on whole units, such as 170 * 1.5 = 255, so no difference is allowed.
    const auto near = [&](int logical, std::int64_t device) {
        return std::abs(std::llround(logical * ratio) - device) <= (ratio == 1.25 ? 1 : 0);
    };
    EXPECT_TRUE(near(shown.x(), wanted.x)) << shown.x();
    EXPECT_TRUE(near(shown.y(), wanted.y)) << shown.y();
}

}  // namespace
