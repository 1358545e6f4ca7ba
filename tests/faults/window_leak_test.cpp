// Memory over a long session in the real window, offscreen: the About dialog
// opened and closed a thousand times and ten thousand deals through the New
// puzzle button leave no window behind and the heap flat.  Under
// AddressSanitizer the windows are still counted; the heap check is skipped.
#include <gtest/gtest.h>

#include <QPushButton>
#include <cstddef>
#include <utility>

#include "qt/ui_support.h"
#include "support/heap_in_use.h"
#include "support/puzzle_fixture.h"

namespace {

using core::kEasy;

class WindowLeakTest : public ::testing::Test {
  protected:
    TempDirectory programDir, fallbackDir;
    core::RandomSource random{31};
    ModalCloser modals;
    std::unique_ptr<qt::MainWindow> window;

    void SetUp() override {
        fixture::writeLibrary(programDir, kEasy, {10, 11, 12, 13, 14, 15, 16, 17});
        window = startTestWindow(text::LanguageEdition::English, random, programDir, fallbackDir);
        ASSERT_EQ(window->game().state.puzzleLoaded, 1);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Clicks the button `warmUp` times, notes the heap and the windows, clicks
    // it `times` more and checks that the windows are where they were.  The
    // heap before and after, for the test to check last.
    std::pair<std::size_t, std::size_t> clickWithWindowsFlat(QPushButton* button, int warmUp,
                                                             int times) {
        for (int i = 0; i < warmUp; ++i) click(button);
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        const std::size_t heapBefore = heap::bytesInUse();
        for (int i = 0; i < times; ++i) click(button);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
        return {heapBefore, heap::bytesInUse()};
    }
};

TEST_F(WindowLeakTest, AboutDialogOpenedAndClosedAThousandTimes) {
    constexpr int kWarmUp = 20;
    constexpr int kOpenings = 1000;
    // One leaked dialog (window, labels, decoded 256 x 256 logo) is far more.
    constexpr std::size_t kHeapSlack = 64 * 1024;
    modals.onDialog = [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    const auto [heapBefore, heapAfter] =
        clickWithWindowsFlat(window->controls().aboutButton, kWarmUp, kOpenings);
    EXPECT_EQ(modals.dialogsSeen, kWarmUp + kOpenings);
    EXPECT_TRUE(window->isEnabled());
    heap::expectFlat(heapBefore, heapAfter, kHeapSlack);
}

TEST_F(WindowLeakTest, TenThousandDealsThroughTheNewPuzzleButton) {
    constexpr int kWarmUp = 100;
    constexpr int kDeals = 10'000;
    constexpr std::size_t kHeapSlack = 64 * 1024;  // a leaked record per deal would be 1.6 MB
    const auto [heapBefore, heapAfter] =
        clickWithWindowsFlat(window->controls().newPuzzleButton, kWarmUp, kDeals);
    EXPECT_TRUE(modals.take().empty()) << "every deal found its file";
    EXPECT_EQ(window->game().state.currentLevel, kEasy);
    heap::expectFlat(heapBefore, heapAfter, kHeapSlack);
}

}  // namespace
