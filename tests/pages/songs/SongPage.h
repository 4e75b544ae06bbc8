#pragma once
// The song and setlist page built alone on the default image, shown, with the
// user's gestures the shared drivers do not make: a double click or right
// click on a row, a title field's text replaced. (Clicks, popup picks and
// list columns: tests/support/Drivers.h and PopupDrive.h.)
#include <QtTest>

#include "model/Module1.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/Drivers.h"
#include "support/ImageDiff.h"
#include "support/PopupDrive.h"
#include "support/RecordingMain.h"

namespace songtest {

// Item `item` of area `area` in a snapshot of the image.
inline uint8_t* In(std::vector<uint8_t>& image, int area, int item)
{
    size_t at = 0;
    for (const Module1::AreaInfo& a : Module1::Areas) {
        if (a.area == area)
            return image.data() + at + size_t(item) * a.bytesPerItem;
        at += size_t(a.items) * a.bytesPerItem;
    }
    return nullptr;
}

// The changes that turn `before` into `after`, as ChangedBytes lists them.
inline QList<support::ByteChange> ChangesBetween(const std::vector<uint8_t>& before,
                                                 const std::vector<uint8_t>& after)
{
    const std::vector<uint8_t> now = Module1::SnapshotImage();
    Module1::RestoreImage(after);
    const QList<support::ByteChange> out = support::ChangedBytes(before);
    Module1::RestoreImage(now);
    return out;
}

struct SongPage {
    support::RecordingMain main;
    Ctn_Ss page;

    // `prepare` edits the default image before the page shows it.
    template <typename Prepare>
    explicit SongPage(Prepare prepare)
    {
        // As the main window's open event does.
        page.Tmr_CopySng->SetRunMode(fw::Timer::RunModes::Off);
        page.Tmr_CopySet->SetRunMode(fw::Timer::RunModes::Off);
        Module1::DataDefault();
        prepare();
        Module1::ReadTtl();
        page.DisplayInitial();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    SongPage() : SongPage([] {}) {}

    static QPoint CellCentre(fw::ListBox* l, int row)
    {
        l->scrollTo(l->model()->index(row, 1));
        return l->visualRect(l->model()->index(row, 1)).center();
    }

    void DoubleClick(fw::ListBox* l, int row)
    {
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, CellCentre(l, row));
    }

    // A right click through the window, so Qt raises the context-menu event itself.
    void RightClick(fw::ListBox* l, int row)
    {
        const QPoint at = l->viewport()->mapTo(&page, CellCentre(l, row));
        QTest::mouseClick(page.windowHandle(), Qt::RightButton, {}, at);
    }

    // Replaces the field's text as a user does: select all, then type.
    void Type(fw::TextField* f, const QString& text)
    {
        f->setFocus();
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Delete);
        drive::Type(f, text);
    }
};

}  // namespace songtest
