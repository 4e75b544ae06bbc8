#pragma once
// The song and setlist page: songs built from preset slots, setlists built
// from song slots, and the lists of available presets and songs.
#include <QWidget>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"

class Ctn_Ss : public QWidget {
    Q_OBJECT
public:
    explicit Ctn_Ss(QWidget* parent = nullptr);

    fw::ListBox* Lbx_SsSng;
    fw::ListBox* Lbx_SsPstInSng;
    fw::ListBox* Lbx_SsAvPst;
    fw::ListBox* Lbx_SsSet;
    fw::ListBox* Lbx_SsSngInSet;
    fw::ListBox* Lbx_SsAvSng;
    fw::PopupMenu* Dcb_SngBpm;
    fw::TextField* Txf_SsSngTtl;
    fw::TextField* Txf_SsSetTtl;
    fw::Timer* Tmr_CopySng;
    fw::Timer* Tmr_CopySet;

    int64_t NrPstInSng[10] = {};
    int64_t NrSngInSet[121] = {};
    int64_t RowSng = 0;
    int64_t RowPstInSng = 0;
    int64_t RowSet = 0;
    int64_t RowSngInSet = 0;
    int64_t RowAvPst = 0;
    int64_t RowAvSng = 0;
    int64_t SsDisplaying = 0;

    // The presets-per-song count of DataGlb byte 43, limited to the six slots
    // a song record holds.
    static int PstPerSong();

    void DisplayInitial();
    void DisplayPis(int64_t i);
    void Tmr_CopySng_Action();
    void Tmr_CopySet_Action();

private:
    void FillPstInSng(int song);
    void FillBpm(int song, int slot);
    void SelectAvPst(int slot);
};
